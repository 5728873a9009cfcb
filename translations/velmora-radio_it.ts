<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AlarmClock</name>
    <message>
        <source>The alarm at %1 was missed; it rings again tomorrow</source>
        <translation>La sveglia delle %1 non è suonata; suonerà di nuovo domani</translation>
    </message>
    <message>
        <source>The alarm at %1 was missed</source>
        <translation>La sveglia delle %1 non è suonata</translation>
    </message>
    <message>
        <source>Alarm at %1: its station is no longer in the list</source>
        <translation>Sveglia delle %1: la sua stazione non è più nell&apos;elenco</translation>
    </message>
    <message>
        <source>Alarm at %1: %2</source>
        <translation>Sveglia delle %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>&amp;Wake me with the radio</source>
        <translation>S&amp;vegliami con la radio</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>Ogni &amp;giorno</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Una volta</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stazione:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>Scan for stations first: the alarm plays a station of the list</source>
        <translation>Prima cerca le stazioni: la sveglia riproduce una stazione dell&apos;elenco</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>La sveglia è disattivata.</translation>
    </message>
    <message>
        <source>It rings today at %1.</source>
        <translation>Suonerà oggi alle %1.</translation>
    </message>
    <message>
        <source>It rings tomorrow at %1.</source>
        <translation>Suonerà domani alle %1.</translation>
    </message>
</context>
<context>
    <name>CaptureReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB: too large for a capture</source>
        <translation>%1 supera %2 MB: troppo grande per una cattura</translation>
    </message>
    <message>
        <source>%1: the compressed data ends early (the file is cut short)</source>
        <translation>%1: i dati compressi finiscono troppo presto (il file è troncato)</translation>
    </message>
    <message>
        <source>the capture holds more than %1 MB: too large</source>
        <translation>la cattura supera %1 MB: troppo grande</translation>
    </message>
    <message>
        <source>capture line %1: %2</source>
        <translation>cattura, riga %1: %2</translation>
    </message>
    <message>
        <source>the capture is empty (it needs the line naming its format)</source>
        <translation>la cattura è vuota (manca la riga che ne indica il formato)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>più lunga di %1 byte</translation>
    </message>
    <message>
        <source>the line is cut short (the capture ends before its end of line)</source>
        <translation>la riga è troncata (la cattura finisce prima del suo fine riga)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>not a %1 file (no &quot;format&quot;:&quot;%1&quot;)</source>
        <translation>non è un file %1 (manca &quot;format&quot;:&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known (this reader knows version %2)</source>
        <translation>la versione %1 è sconosciuta (questo programma conosce la versione %2)</translation>
    </message>
    <message>
        <source>&quot;t&quot; is %1, before the %2 of the line above</source>
        <translation>&quot;t&quot; vale %1, prima del %2 della riga precedente</translation>
    </message>
</context>
<context>
    <name>CaptureWriter</name>
    <message>
        <source>the file could not be created</source>
        <translation>non è stato possibile creare il file</translation>
    </message>
    <message>
        <source>the file could not be completed</source>
        <translation>non è stato possibile completare il file</translation>
    </message>
</context>
<context>
    <name>CloseShortcuts</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DabService</name>
    <message>
        <source>DAB Data</source>
        <translation>Dati DAB</translation>
    </message>
</context>
<context>
    <name>EventLine</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>non è un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>non è né true né false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>non è un testo</translation>
    </message>
    <message>
        <source>is not hex</source>
        <translation>non è esadecimale</translation>
    </message>
    <message>
        <source>holds more than %1 bytes</source>
        <translation>supera %1 byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>manca &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FrequencyInput</name>
    <message>
        <source>Type a frequency in MHz, such as 98.5.</source>
        <translation>Inserisci una frequenza in MHz, per esempio 98,5.</translation>
    </message>
    <message>
        <source>FM stations lie on steps of 50 kHz, such as 98.55 MHz.</source>
        <translation>Le stazioni FM sono a passi di 50 kHz, per esempio 98,55 MHz.</translation>
    </message>
    <message>
        <source>FM goes from 87.5 to 108 MHz.</source>
        <translation>La banda FM va da 87,5 a 108 MHz.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History – Velmora</source>
        <translation>Cronologia – Velmora</translation>
    </message>
    <message>
        <source>What played, newest first</source>
        <translation>Cosa è andato in onda, dal più recente</translation>
    </message>
    <message>
        <source>Nothing has played yet. What your stations play is listed here, newest first: artist and title where the station sends them, otherwise its text once it has stood a few seconds.</source>
        <translation>Non è ancora andato in onda nulla. Qui compare ciò che trasmettono le tue stazioni, dal più recente: artista e titolo quando la stazione li invia, altrimenti il suo testo dopo che è rimasto qualche secondo.</translation>
    </message>
    <message>
        <source>Copy the selected lines (Ctrl+C)</source>
        <translation>Copia le righe selezionate (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Save the whole history as a CSV file for a spreadsheet</source>
        <translation>Salva l&apos;intera cronologia in un file CSV per un foglio di calcolo</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Esporta CSV…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Esporta la cronologia in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>%n titolo esportato in %1.</numerusform>
            <numerusform>%n titoli esportati in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepPlayingInTray</name>
    <message>
        <source>&amp;Keep playing in the tray when closed</source>
        <translation>Continua a suonare nell&apos;area di &amp;notifica alla chiusura</translation>
    </message>
    <message>
        <source>Closing the window leaves the radio playing; its icon in the tray brings the window back</source>
        <translation>Chiudendo la finestra la radio continua a suonare; la sua icona nell&apos;area di notifica riporta la finestra</translation>
    </message>
    <message>
        <source>This desktop has no system tray</source>
        <translation>Questo desktop non ha un&apos;area di notifica</translation>
    </message>
    <message>
        <source>The radio plays on</source>
        <translation>La radio continua a suonare</translation>
    </message>
    <message>
        <source>The radio keeps playing in the tray. Click its icon to bring the window back; Quit in its menu ends the radio.</source>
        <translation>La radio continua a suonare nell&apos;area di notifica. Fai clic sulla sua icona per riportare la finestra; Esci nel suo menu chiude la radio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Salva immagine come…</translation>
    </message>
    <message>
        <source>Save the slideshow picture (%1)</source>
        <translation>Salva l&apos;immagine dello slideshow (%1)</translation>
    </message>
    <message>
        <source>Save the slideshow picture shown, as the station sent it</source>
        <translation>Salva l&apos;immagine dello slideshow mostrata, così come l&apos;ha inviata la stazione</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Impossibile salvare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Pictures (*.%1)</source>
        <translation>Immagini (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Immagine salvata come %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Seeking %1</source>
        <translation>Ricerca stazione: %1</translation>
    </message>
    <message>
        <source>Seeking…</source>
        <translation>Ricerca stazione…</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>Ricerca su %1…</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Nessun servizio sintonizzatore</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Nessun sintonizzatore</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nessuna stazione in ascolto</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>%1: seeking</source>
        <translation>%1: ricerca stazione</translation>
    </message>
    <message>
        <source>%1: scanning</source>
        <translation>%1: ricerca</translation>
    </message>
    <message>
        <source>This tuner receives FM only</source>
        <translation>Questo sintonizzatore riceve solo FM</translation>
    </message>
</context>
<context>
    <name>ProgrammeType</name>
    <message>
        <source>No programme type</source>
        <translation>Nessun tipo di programma</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Current Affairs</source>
        <translation>Attualità</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Prosa</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Scienza</translation>
    </message>
    <message>
        <source>Varied</source>
        <translation>Varietà</translation>
    </message>
    <message>
        <source>Pop Music</source>
        <translation>Musica pop</translation>
    </message>
    <message>
        <source>Rock Music</source>
        <translation>Musica rock</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Musica leggera</translation>
    </message>
    <message>
        <source>Light Classical</source>
        <translation>Classica leggera</translation>
    </message>
    <message>
        <source>Serious Classical</source>
        <translation>Musica classica</translation>
    </message>
    <message>
        <source>Other Music</source>
        <translation>Altra musica</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Children&apos;s Programmes</source>
        <translation>Programmi per ragazzi</translation>
    </message>
    <message>
        <source>Social Affairs</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religione</translation>
    </message>
    <message>
        <source>Phone-In</source>
        <translation>Filo diretto</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Leisure</source>
        <translation>Tempo libero</translation>
    </message>
    <message>
        <source>Jazz Music</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Country Music</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>National Music</source>
        <translation>Musica nazionale</translation>
    </message>
    <message>
        <source>Oldies Music</source>
        <translation>Successi del passato</translation>
    </message>
    <message>
        <source>Folk Music</source>
        <translation>Musica folk</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentari</translation>
    </message>
    <message>
        <source>Alarm Test</source>
        <translation>Prova allarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Classic Rock</source>
        <translation>Rock classico</translation>
    </message>
    <message>
        <source>Adult Hits</source>
        <translation>Successi per adulti</translation>
    </message>
    <message>
        <source>Soft Rock</source>
        <translation>Soft rock</translation>
    </message>
    <message>
        <source>Top 40</source>
        <translation>Top 40</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Successi del passato</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Musica soft</translation>
    </message>
    <message>
        <source>Nostalgia</source>
        <translation>Nostalgia</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Musica classica</translation>
    </message>
    <message>
        <source>Rhythm and Blues</source>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>Soft Rhythm and Blues</source>
        <translation>Rhythm and blues soft</translation>
    </message>
    <message>
        <source>Foreign Language</source>
        <translation>Lingue straniere</translation>
    </message>
    <message>
        <source>Religious Music</source>
        <translation>Musica religiosa</translation>
    </message>
    <message>
        <source>Religious Talk</source>
        <translation>Programmi religiosi</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personaggi</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Radio pubblica</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Radio universitaria</translation>
    </message>
    <message>
        <source>Spanish Talk</source>
        <translation>Parlato in spagnolo</translation>
    </message>
    <message>
        <source>Spanish Music</source>
        <translation>Musica spagnola</translation>
    </message>
    <message>
        <source>Hip Hop</source>
        <translation>Hip-hop</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Prova di emergenza</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Emergenza</translation>
    </message>
</context>
<context>
    <name>ProgrammeTypeMenu</name>
    <message>
        <source>Programme t&amp;ypes</source>
        <translation>Sc&amp;hema dei tipi di programma</translation>
    </message>
    <message>
        <source>Which names the programme types of FM stations go by</source>
        <translation>Con quali nomi compaiono i tipi di programma delle stazioni FM</translation>
    </message>
    <message>
        <source>&amp;Europe</source>
        <translation>&amp;Europa</translation>
    </message>
    <message>
        <source>The programme types of RDS, as stations in Europe send them</source>
        <translation>I tipi di programma RDS, come li trasmettono le stazioni in Europa</translation>
    </message>
    <message>
        <source>&amp;North America</source>
        <translation>America del &amp;Nord</translation>
    </message>
    <message>
        <source>The programme types of RBDS, as stations in the USA and Canada send them</source>
        <translation>I tipi di programma RBDS, come li trasmettono le stazioni di Stati Uniti e Canada</translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message>
        <source>Waiting for the tuner to play %1</source>
        <translation>In attesa del sintonizzatore per ascoltare %1</translation>
    </message>
    <message>
        <source>The title history could not be read; it was kept as %1</source>
        <translation>Impossibile leggere la cronologia; è stata conservata come %1</translation>
    </message>
    <message>
        <source>Tuner service found</source>
        <translation>Servizio sintonizzatore trovato</translation>
    </message>
    <message>
        <source>No station found</source>
        <translation>Nessuna stazione trovata</translation>
    </message>
    <message>
        <source>Nothing received on %1</source>
        <translation>Nessuna ricezione su %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1: %2, %n stazione</numerusform>
            <numerusform>%1: %2, %n stazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not record a capture to %1: this radio cannot record</source>
        <translation>Impossibile registrare una cattura in %1: questa radio non può registrare</translation>
    </message>
    <message>
        <source>Could not record a capture to %1: %2</source>
        <translation>Impossibile registrare una cattura in %1: %2</translation>
    </message>
    <message>
        <source>Capture saved to %1 (%2)</source>
        <translation>Cattura salvata in %1 (%2)</translation>
    </message>
    <message>
        <source>The capture %1 could not be written whole: %2</source>
        <translation>Impossibile scrivere per intero la cattura %1: %2</translation>
    </message>
    <message>
        <source>Seek stopped</source>
        <translation>Ricerca interrotta</translation>
    </message>
</context>
<context>
    <name>RadioViewModel</name>
    <message>
        <source>Ensemble</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>DAB</source>
        <translation>DAB</translation>
    </message>
    <message>
        <source>FM</source>
        <comment>the heading of the FM stations</comment>
        <translation>FM</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
</context>
<context>
    <name>ServiceHint</name>
    <message>
        <source>Tuner service not running: start it with ./run.sh</source>
        <translation>Il servizio del sintonizzatore non è attivo: avvialo con ./run.sh</translation>
    </message>
    <message>
        <source>Tuner service not running: start the tuner maker&apos;s driver service</source>
        <translation>Il servizio del sintonizzatore non è attivo: avvia il servizio driver del produttore</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours with systemctl --user start %1</source>
        <translation>Il servizio del sintonizzatore non è attivo: avvia il nostro con systemctl --user start %1</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours, %1</source>
        <translation>Il servizio del sintonizzatore non è attivo: avvia il nostro, %1</translation>
    </message>
</context>
<context>
    <name>SignalPlot</name>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 min</translation>
    </message>
    <message>
        <source>RSSI (dBµV)</source>
        <translation>RSSI (dBµV)</translation>
    </message>
    <message>
        <source>SNR (dB)</source>
        <translation>SNR (dB)</translation>
    </message>
    <message>
        <source>FIC quality (%)</source>
        <translation>Qualità FIC (%)</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Non agganciato</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Non ricevuto</translation>
    </message>
</context>
<context>
    <name>SignalWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Signal over the last five minutes</source>
        <translation>Segnale degli ultimi cinque minuti</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Nessun servizio sintonizzatore</translation>
    </message>
    <message>
        <source>The signal is shown while a station plays.</source>
        <translation>Il segnale compare mentre una stazione è in ascolto.</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Nessun sintonizzatore</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>The signal is shown again when the scan has ended.</source>
        <translation>Il segnale ricompare al termine della ricerca.</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nessuna stazione in ascolto</translation>
    </message>
    <message>
        <source>Choose a station to see its signal.</source>
        <translation>Scegli una stazione per vederne il segnale.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Sintonizzazione…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Min %1 dBµV · Max %2 dBµV</source>
        <translation>Min %1 dBµV · Max %2 dBµV</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Min %1 dB · Max %2 dB</source>
        <translation>Min %1 dB · Max %2 dB</translation>
    </message>
    <message>
        <source>%1 to %2 dBµV</source>
        <translation>da %1 a %2 dBµV</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>da %1 a %2 dB</translation>
    </message>
    <message>
        <source>RSSI: %1</source>
        <translation>RSSI: %1</translation>
    </message>
    <message>
        <source>Over five minutes: %1</source>
        <translation>Negli ultimi cinque minuti: %1</translation>
    </message>
    <message>
        <source>SNR: %1</source>
        <translation>SNR: %1</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4</source>
        <translation>RSSI %1, SNR %2; negli ultimi cinque minuti RSSI %3, SNR %4</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Agganciato</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Non agganciato</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>da %1 a %2%</translation>
    </message>
    <message>
        <source>no lock for %1</source>
        <translation>non agganciato per %1</translation>
    </message>
    <message>
        <source>locked throughout</source>
        <translation>sempre agganciato</translation>
    </message>
    <message>
        <source>FIC quality</source>
        <translation>Qualità FIC</translation>
    </message>
    <message>
        <source>Min %1 % · Max %2 %</source>
        <translation>Min %1% · Max %2%</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Aggancio</translation>
    </message>
    <message>
        <source>No lock for %1</source>
        <translation>Non agganciato per %1</translation>
    </message>
    <message>
        <source>Locked throughout</source>
        <translation>Sempre agganciato</translation>
    </message>
    <message>
        <source>FIC quality: %1</source>
        <translation>Qualità FIC: %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Aggancio: %1</translation>
    </message>
    <message>
        <source>FIC quality %1, %2; over five minutes %3, %4</source>
        <translation>Qualità FIC %1, %2; negli ultimi cinque minuti %3, %4</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>agganciato</translation>
    </message>
    <message>
        <source>no lock</source>
        <translation>non agganciato</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5</source>
        <translation>RSSI %1, SNR %2; negli ultimi cinque minuti RSSI %3, SNR %4, non ricevuto per %5</translation>
    </message>
    <message>
        <source>Choose an FM station to see its signal.</source>
        <translation>Scegli una stazione FM per vederne il segnale.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>Min – · Max –</source>
        <comment>no SNR measured</comment>
        <translation>Min – · Max –</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Spegnimento tra %1 min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>S&amp;leep timer</source>
        <translation>&amp;Spegnimento programmato</translation>
    </message>
    <message>
        <source>Mute the radio after a while, or quit</source>
        <translation>Silenzia la radio dopo un po&apos;, oppure chiudila</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>&amp;Quit at the end</source>
        <translation>&amp;Esci alla fine</translation>
    </message>
    <message>
        <source>When the sleep timer ends, quit the radio instead of only muting it</source>
        <translation>Allo scadere del tempo, chiudi la radio invece di silenziarla soltanto</translation>
    </message>
    <message>
        <source>S&amp;leep timer (%1 min left)</source>
        <translation>&amp;Spegnimento programmato (ancora %1 min)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n minuto</numerusform>
            <numerusform>&amp;%n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationInfoWindow</name>
    <message>
        <source>Station information</source>
        <translation>Informazioni sulla stazione</translation>
    </message>
    <message>
        <source>Nothing plays.</source>
        <translation>Nessuna stazione in ascolto.</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>%1, %2 MHz</source>
        <translation>%1, %2 MHz</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID del servizio</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <source>PI code</source>
        <translation>Codice PI</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Tipo di programma</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Notiziario traffico</translation>
    </message>
    <message>
        <source>Traffic announcement now</source>
        <translation>Notiziario traffico in corso</translation>
    </message>
    <message>
        <source>Carries traffic announcements</source>
        <translation>Trasmette il notiziario traffico</translation>
    </message>
    <message>
        <source>Alternate frequencies</source>
        <translation>Frequenze alternative</translation>
    </message>
    <message>
        <source>Station&apos;s clock</source>
        <translation>Ora della stazione</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>The station list file %1 is larger than %2 MB, so it was not read, nor could it be moved aside: your stations are not saved.</source>
        <translation>Il file dell&apos;elenco stazioni %1 supera %2 MB, quindi non è stato letto né è stato possibile metterlo da parte: le tue stazioni non vengono salvate.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor moved aside: your stations are not saved.</source>
        <translation>Il file dell&apos;elenco stazioni %1 non è stato letto né messo da parte: le tue stazioni non vengono salvate.</translation>
    </message>
    <message>
        <source>The station list file is larger than %1 MB, far more than any station list takes, so it was not read; it was kept as %2.</source>
        <translation>Il file dell&apos;elenco stazioni supera %1 MB, molto più di quanto occupi qualsiasi elenco stazioni, quindi non è stato letto; è stato conservato come %2.</translation>
    </message>
    <message>
        <source>The station list file could not be read; it was kept as %1.</source>
        <translation>Impossibile leggere il file dell&apos;elenco stazioni; è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The station list could not be saved (%1). The list is kept and saved again at the next change.</source>
        <translation>Impossibile salvare l&apos;elenco stazioni (%1). L&apos;elenco viene mantenuto e sarà salvato di nuovo alla prossima modifica.</translation>
    </message>
    <message>
        <source>The station list is saved again.</source>
        <translation>L&apos;elenco stazioni viene di nuovo salvato.</translation>
    </message>
</context>
<context>
    <name>TimerActions</name>
    <message>
        <source>Wake up to a station of the list, once or every day</source>
        <translation>Svegliati con una stazione dell&apos;elenco, una volta o ogni giorno</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Spegnimento programmato</translation>
    </message>
    <message>
        <source>The alarm is off</source>
        <translation>La sveglia è disattivata</translation>
    </message>
    <message>
        <source>The alarm rings today at %1</source>
        <translation>La sveglia suonerà oggi alle %1</translation>
    </message>
    <message>
        <source>The alarm rings tomorrow at %1</source>
        <translation>La sveglia suonerà domani alle %1</translation>
    </message>
    <message>
        <source>Alarm cl&amp;ock…</source>
        <translation>S&amp;veglia…</translation>
    </message>
</context>
<context>
    <name>TitleHistoryModel</name>
    <message>
        <source>FM</source>
        <comment>the band</comment>
        <translation>FM</translation>
    </message>
    <message>
        <source>DAB</source>
        <comment>the band</comment>
        <translation>DAB</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>How often the station played it, each time within half an hour of the time before; the time is the latest</source>
        <translation>Quante volte l’emittente l’ha trasmesso, ogni volta entro mezz’ora dalla precedente; l’ora è quella più recente</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Passaggi</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Muto</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>Stazione &amp;successiva</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>Stazione &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Show window</source>
        <translation>Mostra &amp;finestra</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Hide window</source>
        <translation>Nascondi &amp;finestra</translation>
    </message>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio digitale</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
</context>
<context>
    <name>TuneFrequencyDialog</name>
    <message>
        <source>Tune to frequency</source>
        <translation>Sintonizza una frequenza</translation>
    </message>
    <message>
        <source>e.g. 98.5</source>
        <translation>es. 98,5</translation>
    </message>
    <message>
        <source>&amp;Tune</source>
        <translation>&amp;Sintonizza</translation>
    </message>
    <message>
        <source>&amp;FM frequency (MHz):</source>
        <translation>&amp;Frequenza FM (MHz):</translation>
    </message>
    <message>
        <source>87.5 to 108 MHz</source>
        <translation>Da 87,5 a 108 MHz</translation>
    </message>
    <message>
        <source>Tunes %1</source>
        <translation>Sintonizza %1</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Velmora DAB/DAB+/FM v0.1</source>
        <translation>Velmora DAB/DAB+/FM v0.1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Ubuntu&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;A desktop radio for the Velmora USB DAB/DAB+/FM tuner: scan the DAB Band III channels and the FM band, choose a station in the channel list and see its name, dynamic label, slideshow pictures, RDS texts and signal.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Ubuntu&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Una radio per il desktop e il sintonizzatore USB Velmora DAB/DAB+/FM: cerca nei canali DAB della banda III e nella banda FM, scegli una stazione dall&apos;elenco stazioni e vedine il nome, il testo scorrevole (DLS), le immagini dello slideshow, i testi RDS e il segnale.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The radio is already running; its window comes to the front.</source>
        <translation>La radio è già in esecuzione; la sua finestra passa in primo piano.</translation>
    </message>
</context>
<context>
    <name>orbino</name>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio digitale</translation>
    </message>
    <message>
        <source>Current Station:</source>
        <translation>Stazione attuale:</translation>
    </message>
    <message>
        <source>Currently playing:</source>
        <translation>In onda ora:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Programme name:</source>
        <translation>Nome della stazione:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Notiziario traffico</translation>
    </message>
    <message>
        <source>Radio text:</source>
        <translation>Radiotesto:</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI:</translation>
    </message>
    <message>
        <source>SNR:</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the radio</source>
        <translation>Esci dalla radio</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>&amp;Informazioni su Velmora</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>Nome e versione del programma</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Muto</translation>
    </message>
    <message>
        <source>Mute or unmute the tuner</source>
        <translation>Disattiva o riattiva l&apos;audio del sintonizzatore</translation>
    </message>
    <message>
        <source>&amp;Channel list</source>
        <translation>&amp;Elenco stazioni</translation>
    </message>
    <message>
        <source>Channel list (Ctrl+L)</source>
        <translation>Elenco stazioni (Ctrl+L)</translation>
    </message>
    <message>
        <source>Show or hide the channel list: scan and choose stations</source>
        <translation>Mostra o nascondi l&apos;elenco stazioni: cerca e scegli le stazioni</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Cronologia…</translation>
    </message>
    <message>
        <source>History of what played (Ctrl+H)</source>
        <translation>Cronologia di ciò che è andato in onda (Ctrl+H)</translation>
    </message>
    <message>
        <source>What played, newest first: copy lines or export them as CSV</source>
        <translation>Cosa è andato in onda, dal più recente: copia le righe o esportale in CSV</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;DAB page</source>
        <translation>Pagina &amp;DAB</translation>
    </message>
    <message>
        <source>Show the DAB page (Ctrl+1)</source>
        <translation>Mostra la pagina DAB (Ctrl+1)</translation>
    </message>
    <message>
        <source>Show the DAB page</source>
        <translation>Mostra la pagina DAB</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>F&amp;M page</source>
        <translation>Pagi&amp;na FM</translation>
    </message>
    <message>
        <source>Show the FM page (Ctrl+2)</source>
        <translation>Mostra la pagina FM (Ctrl+2)</translation>
    </message>
    <message>
        <source>Show the FM page</source>
        <translation>Mostra la pagina FM</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Sintonizzatore</translation>
    </message>
    <message>
        <source>About Velmora (F1)</source>
        <translation>Informazioni su Velmora (F1)</translation>
    </message>
    <message>
        <source>&amp;Signal…</source>
        <translation>Segna&amp;le…</translation>
    </message>
    <message>
        <source>The signal of the station playing over the last five minutes</source>
        <translation>Il segnale della stazione in ascolto negli ultimi cinque minuti</translation>
    </message>
    <message>
        <source>Station &amp;information…</source>
        <translation>&amp;Informazioni sulla stazione…</translation>
    </message>
    <message>
        <source>What the station playing says about itself</source>
        <translation>Cosa dice di sé la stazione in ascolto</translation>
    </message>
    <message>
        <source>&amp;Tune to frequency…</source>
        <translation>Sintonizza fre&amp;quenza…</translation>
    </message>
    <message>
        <source>Tune an FM frequency</source>
        <translation>Sintonizza una frequenza FM</translation>
    </message>
    <message>
        <source>Tune a DAB &amp;channel…</source>
        <translation>Sint&amp;onizza canale DAB…</translation>
    </message>
    <message>
        <source>List what one DAB channel carries</source>
        <translation>Elenca cosa trasmette un canale DAB</translation>
    </message>
    <message>
        <source>Step &amp;down 100 kHz</source>
        <translation>&amp;Giù di 100 kHz</translation>
    </message>
    <message>
        <source>Tune 100 kHz lower</source>
        <translation>Sintonizza 100 kHz più in basso</translation>
    </message>
    <message>
        <source>Step &amp;up 100 kHz</source>
        <translation>S&amp;u di 100 kHz</translation>
    </message>
    <message>
        <source>Tune 100 kHz higher</source>
        <translation>Sintonizza 100 kHz più in alto</translation>
    </message>
    <message>
        <source>S&amp;eek down</source>
        <translation>Ricerca verso il &amp;basso</translation>
    </message>
    <message>
        <source>The next FM station down the band (Escape stops)</source>
        <translation>La stazione FM successiva verso il basso della banda (Esc ferma)</translation>
    </message>
    <message>
        <source>See&amp;k up</source>
        <translation>Ricerca verso l&apos;al&amp;to</translation>
    </message>
    <message>
        <source>The next FM station up the band (Escape stops)</source>
        <translation>La stazione FM successiva verso l&apos;alto della banda (Esc ferma)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Aggiungi all&apos;elenco</translation>
    </message>
    <message>
        <source>Keep the frequency playing in the channel list</source>
        <translation>Conserva la frequenza in ascolto nell&apos;elenco stazioni</translation>
    </message>
    <message>
        <source>Stop seeking</source>
        <translation>Ferma la ricerca</translation>
    </message>
    <message>
        <source>Stop the seek where it is</source>
        <translation>Ferma la ricerca dove si trova</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>Sta&amp;zione successiva</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>Stazione &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>Pre&amp;ferita</translation>
    </message>
    <message>
        <source>Record what the tuner delivers into a file, for a bug report</source>
        <translation>Registra in un file ciò che fornisce il sintonizzatore, per una segnalazione di errore</translation>
    </message>
    <message>
        <source>Traffic announcement</source>
        <translation>Notiziario traffico</translation>
    </message>
    <message>
        <source>Record a capture</source>
        <translation>Registra una cattura</translation>
    </message>
    <message>
        <source>Captures (*.jsonl.gz *.jsonl);;All files (*)</source>
        <translation>Catture (*.jsonl.gz *.jsonl);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Recording a capture: %1</source>
        <translation>Registrazione della cattura: %1</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Signal: %1%</source>
        <translation>Segnale: %1%</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Nessun segnale</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Sintonizzazione…</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Now playing text</source>
        <translation>Testo di ciò che è in onda</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <source>Radio text</source>
        <translation>Radiotesto</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Artist and title</source>
        <translation>Artista e titolo</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Tipo di programma</translation>
    </message>
    <message>
        <source>Station time</source>
        <translation>Ora della stazione</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>Tune a DAB channel</source>
        <translation>Sintonizza un canale DAB</translation>
    </message>
    <message>
        <source>The ensemble on this channel and its services go into the channel list:</source>
        <translation>Il multiplex di questo canale e le sue stazioni entrano nell&apos;elenco stazioni:</translation>
    </message>
    <message>
        <source>Mute (M or %1)</source>
        <translation>Muto (M o %1)</translation>
    </message>
    <message>
        <source>Start &amp;recording the tuner&apos;s data…</source>
        <translation>&amp;Registra i dati del sintonizzatore…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>“%1” added to the channel list</source>
        <translation>«%1» aggiunto all&apos;elenco stazioni</translation>
    </message>
    <message>
        <source>Stop &amp;recording the tuner&apos;s data</source>
        <translation>Interrompi la &amp;registrazione dei dati del sintonizzatore</translation>
    </message>
    <message>
        <source>The next DAB service of the list</source>
        <translation>La stazione DAB successiva dell&apos;elenco</translation>
    </message>
    <message>
        <source>The previous DAB service of the list</source>
        <translation>La stazione DAB precedente dell&apos;elenco</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Nessuna ricezione</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
</context>
<context>
    <name>scanwindow</name>
    <message>
        <source>Radio Channels</source>
        <translation>Elenco stazioni</translation>
    </message>
    <message>
        <source>Order of the stations</source>
        <translation>Ordine delle stazioni</translation>
    </message>
    <message>
        <source>As scanned</source>
        <translation>Come trovate</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>By frequency</source>
        <translation>Per frequenza</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Sintonizza</translation>
    </message>
    <message>
        <source>DAB</source>
        <translation>DAB</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Star the station: favourites are listed first (Ctrl+D)</source>
        <translation>Segna la stazione: le preferite sono in cima (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Preferita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>DAB page</source>
        <translation>Pagina DAB</translation>
    </message>
    <message>
        <source>FM page</source>
        <translation>Pagina FM</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scanning..</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stopping..</source>
        <translation>Arresto…</translation>
    </message>
    <message>
        <source>Tuner service not running</source>
        <translation>Servizio sintonizzatore non attivo</translation>
    </message>
    <message>
        <source>No tuner connected</source>
        <translation>Nessun sintonizzatore collegato</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 di %3)</translation>
    </message>
    <message>
        <source>Find a station (%1)</source>
        <translation>Trova (%1)</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>«%1» eliminato</translation>
    </message>
    <message>
        <source>Deleted “%1” — %2 brings it back</source>
        <translation>«%1» eliminato — %2 lo ripristina</translation>
    </message>
</context>
</TS>
