<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AlarmClock</name>
    <message>
        <source>The alarm at %1 was missed; it rings again tomorrow</source>
        <translation>De wekker van %1 is gemist; hij gaat morgen weer af</translation>
    </message>
    <message>
        <source>The alarm at %1 was missed</source>
        <translation>De wekker van %1 is gemist</translation>
    </message>
    <message>
        <source>Alarm at %1: its station is no longer in the list</source>
        <translation>Wekker van %1: de zender staat niet meer in de zenderlijst</translation>
    </message>
    <message>
        <source>Alarm at %1: %2</source>
        <translation>Wekker van %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>&amp;Wake me with the radio</source>
        <translation>&amp;Wekken met de radio</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>Elke &amp;dag</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Eenmalig</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Zender:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>Scan for stations first: the alarm plays a station of the list</source>
        <translation>Zoek eerst zenders: de wekker speelt een zender uit de lijst</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>De wekker staat uit.</translation>
    </message>
    <message>
        <source>It rings today at %1.</source>
        <translation>Hij gaat vandaag om %1 af.</translation>
    </message>
    <message>
        <source>It rings tomorrow at %1.</source>
        <translation>Hij gaat morgen om %1 af.</translation>
    </message>
</context>
<context>
    <name>CaptureReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB: too large for a capture</source>
        <translation>%1 is groter dan %2 MB: te groot voor een tunerlog</translation>
    </message>
    <message>
        <source>%1: the compressed data ends early (the file is cut short)</source>
        <translation>%1: de gecomprimeerde gegevens houden te vroeg op (het bestand is afgekapt)</translation>
    </message>
    <message>
        <source>the capture holds more than %1 MB: too large</source>
        <translation>de tunerlog is groter dan %1 MB: te groot</translation>
    </message>
    <message>
        <source>capture line %1: %2</source>
        <translation>tunerlog, regel %1: %2</translation>
    </message>
    <message>
        <source>the capture is empty (it needs the line naming its format)</source>
        <translation>de tunerlog is leeg (de regel met het formaat ontbreekt)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>the line is cut short (the capture ends before its end of line)</source>
        <translation>de regel is afgekapt (de tunerlog houdt op vóór het regeleinde)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>not a %1 file (no &quot;format&quot;:&quot;%1&quot;)</source>
        <translation>geen %1-bestand (geen &quot;format&quot;:&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known (this reader knows version %2)</source>
        <translation>versie %1 is onbekend (dit programma kent versie %2)</translation>
    </message>
    <message>
        <source>&quot;t&quot; is %1, before the %2 of the line above</source>
        <translation>&quot;t&quot; is %1, vóór de %2 van de regel erboven</translation>
    </message>
</context>
<context>
    <name>CaptureWriter</name>
    <message>
        <source>the file could not be created</source>
        <translation>het bestand kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the file could not be completed</source>
        <translation>het bestand kon niet worden voltooid</translation>
    </message>
</context>
<context>
    <name>CloseShortcuts</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DabService</name>
    <message>
        <source>DAB Data</source>
        <translation>DAB-gegevens</translation>
    </message>
</context>
<context>
    <name>EventLine</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>is geen geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>is niet true of false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>is geen tekst</translation>
    </message>
    <message>
        <source>is not hex</source>
        <translation>is niet hexadecimaal</translation>
    </message>
    <message>
        <source>holds more than %1 bytes</source>
        <translation>is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; ontbreekt</translation>
    </message>
</context>
<context>
    <name>FrequencyInput</name>
    <message>
        <source>Type a frequency in MHz, such as 98.5.</source>
        <translation>Typ een frequentie in MHz, bijvoorbeeld 98,5.</translation>
    </message>
    <message>
        <source>FM stations lie on steps of 50 kHz, such as 98.55 MHz.</source>
        <translation>FM-zenders liggen op stappen van 50 kHz, bijvoorbeeld 98,55 MHz.</translation>
    </message>
    <message>
        <source>FM goes from 87.5 to 108 MHz.</source>
        <translation>De FM-band loopt van 87,5 tot 108 MHz.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History – Velmora</source>
        <translation>Geschiedenis – Velmora</translation>
    </message>
    <message>
        <source>What played, newest first</source>
        <translation>Wat er speelde, nieuwste eerst</translation>
    </message>
    <message>
        <source>Nothing has played yet. What your stations play is listed here, newest first: artist and title where the station sends them, otherwise its text once it has stood a few seconds.</source>
        <translation>Er heeft nog niets gespeeld. Wat uw zenders spelen, staat hier, nieuwste eerst: artiest en titel als de zender ze meestuurt, anders de tekst zodra die enkele seconden heeft gestaan.</translation>
    </message>
    <message>
        <source>Copy the selected lines (Ctrl+C)</source>
        <translation>De geselecteerde regels kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Save the whole history as a CSV file for a spreadsheet</source>
        <translation>De hele geschiedenis opslaan als CSV-bestand voor een spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exporteren…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Geschiedenis exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>%n titel geëxporteerd naar %1.</numerusform>
            <numerusform>%n titels geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepPlayingInTray</name>
    <message>
        <source>&amp;Keep playing in the tray when closed</source>
        <translation>Na sluiten in het systeemvak blijven &amp;spelen</translation>
    </message>
    <message>
        <source>Closing the window leaves the radio playing; its icon in the tray brings the window back</source>
        <translation>Na het sluiten van het venster blijft de radio spelen; het pictogram in het systeemvak haalt het venster terug</translation>
    </message>
    <message>
        <source>This desktop has no system tray</source>
        <translation>Dit bureaublad heeft geen systeemvak</translation>
    </message>
    <message>
        <source>The radio plays on</source>
        <translation>De radio speelt door</translation>
    </message>
    <message>
        <source>The radio keeps playing in the tray. Click its icon to bring the window back; Quit in its menu ends the radio.</source>
        <translation>De radio blijft spelen in het systeemvak. Klik op het pictogram om het venster terug te halen; Afsluiten in het menu beëindigt de radio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>picture</source>
        <translation>afbeelding</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>Afbeelding &amp;opslaan als…</translation>
    </message>
    <message>
        <source>Save the slideshow picture (%1)</source>
        <translation>De diashowafbeelding opslaan (%1)</translation>
    </message>
    <message>
        <source>Save the slideshow picture shown, as the station sent it</source>
        <translation>De getoonde diashowafbeelding opslaan zoals de zender hem stuurde</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>De afbeelding kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Pictures (*.%1)</source>
        <translation>Afbeeldingen (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Afbeelding opgeslagen als %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Seeking %1</source>
        <translation>Zender zoeken: %1</translation>
    </message>
    <message>
        <source>Seeking…</source>
        <translation>Zender zoeken…</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>Zoeken op %1…</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Geen tunerdienst</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Geen tuner</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Er speelt niets</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Geen apparaat aangesloten</translation>
    </message>
    <message>
        <source>%1: seeking</source>
        <translation>%1: zender zoeken</translation>
    </message>
    <message>
        <source>%1: scanning</source>
        <translation>%1: zoeken</translation>
    </message>
    <message>
        <source>This tuner receives FM only</source>
        <translation>Deze tuner ontvangt alleen FM</translation>
    </message>
</context>
<context>
    <name>ProgrammeType</name>
    <message>
        <source>No programme type</source>
        <translation>Geen programmatype</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>Current Affairs</source>
        <translation>Actualiteiten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educatie</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Hoorspel</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultuur</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wetenschap</translation>
    </message>
    <message>
        <source>Varied</source>
        <translation>Gevarieerd</translation>
    </message>
    <message>
        <source>Pop Music</source>
        <translation>Popmuziek</translation>
    </message>
    <message>
        <source>Rock Music</source>
        <translation>Rockmuziek</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Lichte muziek</translation>
    </message>
    <message>
        <source>Light Classical</source>
        <translation>Licht klassiek</translation>
    </message>
    <message>
        <source>Serious Classical</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Other Music</source>
        <translation>Overige muziek</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Economie</translation>
    </message>
    <message>
        <source>Children&apos;s Programmes</source>
        <translation>Kinderprogramma</translation>
    </message>
    <message>
        <source>Social Affairs</source>
        <translation>Maatschappij</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religie</translation>
    </message>
    <message>
        <source>Phone-In</source>
        <translation>Inbelprogramma</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Leisure</source>
        <translation>Vrije tijd</translation>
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
        <translation>Nationale muziek</translation>
    </message>
    <message>
        <source>Oldies Music</source>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>Folk Music</source>
        <translation>Folk</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentaire</translation>
    </message>
    <message>
        <source>Alarm Test</source>
        <translation>Alarmtest</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Praatprogramma</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Classic Rock</source>
        <translation>Classic rock</translation>
    </message>
    <message>
        <source>Adult Hits</source>
        <translation>Adult hits</translation>
    </message>
    <message>
        <source>Soft Rock</source>
        <translation>Softrock</translation>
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
        <translation>Oldies</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Zachte muziek</translation>
    </message>
    <message>
        <source>Nostalgia</source>
        <translation>Nostalgie</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Rhythm and Blues</source>
        <translation>Rhythm-and-blues</translation>
    </message>
    <message>
        <source>Soft Rhythm and Blues</source>
        <translation>Zachte rhythm-and-blues</translation>
    </message>
    <message>
        <source>Foreign Language</source>
        <translation>Anderstalig</translation>
    </message>
    <message>
        <source>Religious Music</source>
        <translation>Religieuze muziek</translation>
    </message>
    <message>
        <source>Religious Talk</source>
        <translation>Religieus praatprogramma</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Persoonlijkheid</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publieke omroep</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Universiteitsradio</translation>
    </message>
    <message>
        <source>Spanish Talk</source>
        <translation>Spaanstalig praatprogramma</translation>
    </message>
    <message>
        <source>Spanish Music</source>
        <translation>Spaanse muziek</translation>
    </message>
    <message>
        <source>Hip Hop</source>
        <translation>Hip-hop</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Noodtest</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Noodgeval</translation>
    </message>
</context>
<context>
    <name>ProgrammeTypeMenu</name>
    <message>
        <source>Programme t&amp;ypes</source>
        <translation>Programmat&amp;ypen</translation>
    </message>
    <message>
        <source>Which names the programme types of FM stations go by</source>
        <translation>Onder welke namen de programmatypen van FM-zenders verschijnen</translation>
    </message>
    <message>
        <source>&amp;Europe</source>
        <translation>&amp;Europa</translation>
    </message>
    <message>
        <source>The programme types of RDS, as stations in Europe send them</source>
        <translation>De programmatypen van RDS, zoals zenders in Europa ze uitzenden</translation>
    </message>
    <message>
        <source>&amp;North America</source>
        <translation>&amp;Noord-Amerika</translation>
    </message>
    <message>
        <source>The programme types of RBDS, as stations in the USA and Canada send them</source>
        <translation>De programmatypen van RBDS, zoals zenders in de VS en Canada ze uitzenden</translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message>
        <source>Waiting for the tuner to play %1</source>
        <translation>Wachten op de tuner om %1 af te spelen</translation>
    </message>
    <message>
        <source>The title history could not be read; it was kept as %1</source>
        <translation>De geschiedenis kon niet worden gelezen; ze is bewaard als %1</translation>
    </message>
    <message>
        <source>Tuner service found</source>
        <translation>Tunerdienst gevonden</translation>
    </message>
    <message>
        <source>No station found</source>
        <translation>Geen zender gevonden</translation>
    </message>
    <message>
        <source>Nothing received on %1</source>
        <translation>Niets ontvangen op %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1: %2, %n zender</numerusform>
            <numerusform>%1: %2, %n zenders</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not record a capture to %1: this radio cannot record</source>
        <translation>Kan geen tunerlog maken in %1: deze radio kan geen tunergegevens vastleggen</translation>
    </message>
    <message>
        <source>Could not record a capture to %1: %2</source>
        <translation>Kan geen tunerlog maken in %1: %2</translation>
    </message>
    <message>
        <source>Capture saved to %1 (%2)</source>
        <translation>Tunerlog opgeslagen in %1 (%2)</translation>
    </message>
    <message>
        <source>The capture %1 could not be written whole: %2</source>
        <translation>De tunerlog %1 kon niet volledig worden geschreven: %2</translation>
    </message>
    <message>
        <source>Seek stopped</source>
        <translation>Zoeken gestopt</translation>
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
        <translation>Favorieten</translation>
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
        <translation>Zender</translation>
    </message>
</context>
<context>
    <name>ServiceHint</name>
    <message>
        <source>Tuner service not running: start it with ./run.sh</source>
        <translation>Tunerdienst draait niet: start hem met ./run.sh</translation>
    </message>
    <message>
        <source>Tuner service not running: start the tuner maker&apos;s driver service</source>
        <translation>Tunerdienst draait niet: start de stuurprogrammadienst van de tunerfabrikant</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours with systemctl --user start %1</source>
        <translation>Tunerdienst draait niet: start de onze met systemctl --user start %1</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours, %1</source>
        <translation>Tunerdienst draait niet: start de onze, %1</translation>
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
        <translation>nu</translation>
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
        <translation>FIC-kwaliteit (%)</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Geen synchronisatie</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Geen ontvangst</translation>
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
        <translation>Signaal</translation>
    </message>
    <message>
        <source>Signal over the last five minutes</source>
        <translation>Signaal van de laatste vijf minuten</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Geen tunerdienst</translation>
    </message>
    <message>
        <source>The signal is shown while a station plays.</source>
        <translation>Het signaal wordt getoond terwijl een zender speelt.</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Geen tuner</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>The signal is shown again when the scan has ended.</source>
        <translation>Het signaal wordt weer getoond als het zoeken klaar is.</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Er speelt niets</translation>
    </message>
    <message>
        <source>Choose a station to see its signal.</source>
        <translation>Kies een zender om zijn signaal te zien.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Afstemmen…</translation>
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
        <translation>Min. %1 dBµV · max. %2 dBµV</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Min %1 dB · Max %2 dB</source>
        <translation>Min. %1 dB · max. %2 dB</translation>
    </message>
    <message>
        <source>%1 to %2 dBµV</source>
        <translation>%1 tot %2 dBµV</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>%1 tot %2 dB</translation>
    </message>
    <message>
        <source>RSSI: %1</source>
        <translation>RSSI: %1</translation>
    </message>
    <message>
        <source>Over five minutes: %1</source>
        <translation>Afgelopen vijf minuten: %1</translation>
    </message>
    <message>
        <source>SNR: %1</source>
        <translation>SNR: %1</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4</source>
        <translation>RSSI %1, SNR %2; afgelopen vijf minuten RSSI %3, SNR %4</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Geen synchronisatie</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>%1 tot %2%</translation>
    </message>
    <message>
        <source>no lock for %1</source>
        <translation>%1 zonder synchronisatie</translation>
    </message>
    <message>
        <source>locked throughout</source>
        <translation>steeds gesynchroniseerd</translation>
    </message>
    <message>
        <source>FIC quality</source>
        <translation>FIC-kwaliteit</translation>
    </message>
    <message>
        <source>Min %1 % · Max %2 %</source>
        <translation>Min. %1% · max. %2%</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>No lock for %1</source>
        <translation>%1 zonder synchronisatie</translation>
    </message>
    <message>
        <source>Locked throughout</source>
        <translation>Steeds gesynchroniseerd</translation>
    </message>
    <message>
        <source>FIC quality: %1</source>
        <translation>FIC-kwaliteit: %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Synchronisatie: %1</translation>
    </message>
    <message>
        <source>FIC quality %1, %2; over five minutes %3, %4</source>
        <translation>FIC-kwaliteit %1, %2; afgelopen vijf minuten %3, %4</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesynchroniseerd</translation>
    </message>
    <message>
        <source>no lock</source>
        <translation>geen synchronisatie</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5</source>
        <translation>RSSI %1, SNR %2; afgelopen vijf minuten RSSI %3, SNR %4, %5 geen ontvangst</translation>
    </message>
    <message>
        <source>Choose an FM station to see its signal.</source>
        <translation>Kies een FM-zender om zijn signaal te zien.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>niet gemeten</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>Min – · Max –</source>
        <comment>no SNR measured</comment>
        <translation>Min. – · max. –</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Uit over %1 min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>S&amp;leep timer</source>
        <translation>&amp;Slaaptimer</translation>
    </message>
    <message>
        <source>Mute the radio after a while, or quit</source>
        <translation>De radio na een tijdje dempen of afsluiten</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>&amp;Quit at the end</source>
        <translation>Aan het eind &amp;afsluiten</translation>
    </message>
    <message>
        <source>When the sleep timer ends, quit the radio instead of only muting it</source>
        <translation>Als de slaaptimer afloopt, de radio afsluiten in plaats van alleen te dempen</translation>
    </message>
    <message>
        <source>S&amp;leep timer (%1 min left)</source>
        <translation>&amp;Slaaptimer (nog %1 min)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n minuut</numerusform>
            <numerusform>&amp;%n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationInfoWindow</name>
    <message>
        <source>Station information</source>
        <translation>Zenderinformatie</translation>
    </message>
    <message>
        <source>Nothing plays.</source>
        <translation>Er speelt niets.</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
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
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Zendernaam</translation>
    </message>
    <message>
        <source>PI code</source>
        <translation>PI-code</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Programmatype</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkeersinformatie</translation>
    </message>
    <message>
        <source>Traffic announcement now</source>
        <translation>Nu verkeersinformatie</translation>
    </message>
    <message>
        <source>Carries traffic announcements</source>
        <translation>Zendt verkeersinformatie uit</translation>
    </message>
    <message>
        <source>Alternate frequencies</source>
        <translation>Alternatieve frequenties</translation>
    </message>
    <message>
        <source>Station&apos;s clock</source>
        <translation>Tijd van de zender</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>The station list file %1 is larger than %2 MB, so it was not read, nor could it be moved aside: your stations are not saved.</source>
        <translation>Het zenderlijstbestand %1 is groter dan %2 MB, dus het is niet gelezen en kon ook niet opzij worden gezet: uw zenders worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor moved aside: your stations are not saved.</source>
        <translation>Het zenderlijstbestand %1 kon niet worden gelezen of opzij worden gezet: uw zenders worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The station list file is larger than %1 MB, far more than any station list takes, so it was not read; it was kept as %2.</source>
        <translation>Het zenderlijstbestand is groter dan %1 MB, veel meer dan welke zenderlijst ook nodig heeft, dus het is niet gelezen; het is bewaard als %2.</translation>
    </message>
    <message>
        <source>The station list file could not be read; it was kept as %1.</source>
        <translation>Het zenderlijstbestand kon niet worden gelezen; het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The station list could not be saved (%1). The list is kept and saved again at the next change.</source>
        <translation>De zenderlijst kon niet worden opgeslagen (%1). De lijst blijft bewaard en wordt bij de volgende wijziging opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>The station list is saved again.</source>
        <translation>De zenderlijst wordt weer opgeslagen.</translation>
    </message>
</context>
<context>
    <name>TimerActions</name>
    <message>
        <source>Wake up to a station of the list, once or every day</source>
        <translation>Wakker worden met een zender uit de lijst, eenmalig of elke dag</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>The alarm is off</source>
        <translation>De wekker staat uit</translation>
    </message>
    <message>
        <source>The alarm rings today at %1</source>
        <translation>De wekker gaat vandaag om %1 af</translation>
    </message>
    <message>
        <source>The alarm rings tomorrow at %1</source>
        <translation>De wekker gaat morgen om %1 af</translation>
    </message>
    <message>
        <source>Alarm cl&amp;ock…</source>
        <translation>&amp;Wekker…</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How often the station played it, each time within half an hour of the time before; the time is the latest</source>
        <translation>Hoe vaak de zender het speelde, telkens binnen een halfuur na de vorige keer; de tijd is de laatste</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Gespeeld</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Dempen</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Volgende zender</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>Vo&amp;rige zender</translation>
    </message>
    <message>
        <source>&amp;Show window</source>
        <translation>Venster &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Hide window</source>
        <translation>Venster ver&amp;bergen</translation>
    </message>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Digitale Radio</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
</context>
<context>
    <name>TuneFrequencyDialog</name>
    <message>
        <source>Tune to frequency</source>
        <translation>Afstemmen op frequentie</translation>
    </message>
    <message>
        <source>e.g. 98.5</source>
        <translation>bijv. 98,5</translation>
    </message>
    <message>
        <source>&amp;Tune</source>
        <translation>&amp;Afstemmen</translation>
    </message>
    <message>
        <source>&amp;FM frequency (MHz):</source>
        <translation>&amp;FM-frequentie (MHz):</translation>
    </message>
    <message>
        <source>87.5 to 108 MHz</source>
        <translation>87,5 tot 108 MHz</translation>
    </message>
    <message>
        <source>Tunes %1</source>
        <translation>Stemt af op %1</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Velmora DAB/DAB+/FM v0.1</source>
        <translation>Velmora DAB/DAB+/FM v0.1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Een desktopradio voor de Velmora USB-tuner voor DAB/DAB+/FM: doorzoek de DAB-kanalen van band III en de FM-band, kies een zender in de zenderlijst en zie de naam, de lichtkrant (DLS), de diashowafbeeldingen, de RDS-teksten en het signaal.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The radio is already running; its window comes to the front.</source>
        <translation>De radio draait al; het venster komt naar voren.</translation>
    </message>
</context>
<context>
    <name>orbino</name>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Digitale Radio</translation>
    </message>
    <message>
        <source>Current Station:</source>
        <translation>Huidige zender:</translation>
    </message>
    <message>
        <source>Currently playing:</source>
        <translation>Nu te horen:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Programme name:</source>
        <translation>Zendernaam:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkeersinformatie</translation>
    </message>
    <message>
        <source>Radio text:</source>
        <translation>Radiotekst:</translation>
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
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Quit the radio</source>
        <translation>De radio afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>&amp;Over Velmora</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Over Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>Naam en versie van het programma</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Dempen</translation>
    </message>
    <message>
        <source>Mute or unmute the tuner</source>
        <translation>Het geluid van de tuner dempen of weer aanzetten</translation>
    </message>
    <message>
        <source>&amp;Channel list</source>
        <translation>Zenderli&amp;jst</translation>
    </message>
    <message>
        <source>Channel list (Ctrl+L)</source>
        <translation>Zenderlijst (Ctrl+L)</translation>
    </message>
    <message>
        <source>Show or hide the channel list: scan and choose stations</source>
        <translation>De zenderlijst tonen of verbergen: zenders zoeken en kiezen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Geschiedenis…</translation>
    </message>
    <message>
        <source>History of what played (Ctrl+H)</source>
        <translation>Geschiedenis van wat er speelde (Ctrl+H)</translation>
    </message>
    <message>
        <source>What played, newest first: copy lines or export them as CSV</source>
        <translation>Wat er speelde, nieuwste eerst: regels kopiëren of als CSV exporteren</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;DAB page</source>
        <translation>DAB-&amp;pagina</translation>
    </message>
    <message>
        <source>Show the DAB page (Ctrl+1)</source>
        <translation>De DAB-pagina tonen (Ctrl+1)</translation>
    </message>
    <message>
        <source>Show the DAB page</source>
        <translation>De DAB-pagina tonen</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>F&amp;M page</source>
        <translation>FM-pagi&amp;na</translation>
    </message>
    <message>
        <source>Show the FM page (Ctrl+2)</source>
        <translation>De FM-pagina tonen (Ctrl+2)</translation>
    </message>
    <message>
        <source>Show the FM page</source>
        <translation>De FM-pagina tonen</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>About Velmora (F1)</source>
        <translation>Over Velmora (F1)</translation>
    </message>
    <message>
        <source>&amp;Signal…</source>
        <translation>S&amp;ignaal…</translation>
    </message>
    <message>
        <source>The signal of the station playing over the last five minutes</source>
        <translation>Het signaal van de spelende zender over de laatste vijf minuten</translation>
    </message>
    <message>
        <source>Station &amp;information…</source>
        <translation>&amp;Zenderinformatie…</translation>
    </message>
    <message>
        <source>What the station playing says about itself</source>
        <translation>Wat de spelende zender over zichzelf meldt</translation>
    </message>
    <message>
        <source>&amp;Tune to frequency…</source>
        <translation>&amp;Afstemmen op frequentie…</translation>
    </message>
    <message>
        <source>Tune an FM frequency</source>
        <translation>Afstemmen op een FM-frequentie</translation>
    </message>
    <message>
        <source>Tune a DAB &amp;channel…</source>
        <translation>Afstemmen op DAB-&amp;kanaal…</translation>
    </message>
    <message>
        <source>List what one DAB channel carries</source>
        <translation>Tonen wat één DAB-kanaal uitzendt</translation>
    </message>
    <message>
        <source>Step &amp;down 100 kHz</source>
        <translation>100 kHz &amp;lager</translation>
    </message>
    <message>
        <source>Tune 100 kHz lower</source>
        <translation>100 kHz lager afstemmen</translation>
    </message>
    <message>
        <source>Step &amp;up 100 kHz</source>
        <translation>100 kHz &amp;hoger</translation>
    </message>
    <message>
        <source>Tune 100 kHz higher</source>
        <translation>100 kHz hoger afstemmen</translation>
    </message>
    <message>
        <source>S&amp;eek down</source>
        <translation>Omlaag zo&amp;eken</translation>
    </message>
    <message>
        <source>The next FM station down the band (Escape stops)</source>
        <translation>De volgende FM-zender lager in de band (Escape stopt)</translation>
    </message>
    <message>
        <source>See&amp;k up</source>
        <translation>O&amp;mhoog zoeken</translation>
    </message>
    <message>
        <source>The next FM station up the band (Escape stops)</source>
        <translation>De volgende FM-zender hoger in de band (Escape stopt)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Toevoegen aan lijst</translation>
    </message>
    <message>
        <source>Keep the frequency playing in the channel list</source>
        <translation>De spelende frequentie in de zenderlijst bewaren</translation>
    </message>
    <message>
        <source>Stop seeking</source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message>
        <source>Stop the seek where it is</source>
        <translation>Het zoeken hier stoppen</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Volgende zender</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>Vo&amp;rige zender</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>&amp;Favoriet</translation>
    </message>
    <message>
        <source>Record what the tuner delivers into a file, for a bug report</source>
        <translation>Wat de tuner levert in een bestand opnemen, voor een foutmelding</translation>
    </message>
    <message>
        <source>Traffic announcement</source>
        <translation>Verkeersinformatie</translation>
    </message>
    <message>
        <source>Record a capture</source>
        <translation>Tunergegevens loggen</translation>
    </message>
    <message>
        <source>Captures (*.jsonl.gz *.jsonl);;All files (*)</source>
        <translation>Tunerlogs (*.jsonl.gz *.jsonl);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Recording a capture: %1</source>
        <translation>Tunergegevens worden gelogd: %1</translation>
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
        <translation>Signaal: %1%</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Geen signaal</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Afstemmen…</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Now playing text</source>
        <translation>Tekst bij wat nu speelt</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signaal</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Zendernaam</translation>
    </message>
    <message>
        <source>Radio text</source>
        <translation>Radiotekst</translation>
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
        <translation>Artiest en titel</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Programmatype</translation>
    </message>
    <message>
        <source>Station time</source>
        <translation>Tijd van de zender</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>Tune a DAB channel</source>
        <translation>Afstemmen op DAB-kanaal</translation>
    </message>
    <message>
        <source>The ensemble on this channel and its services go into the channel list:</source>
        <translation>De multiplex op dit kanaal en zijn zenders komen in de zenderlijst:</translation>
    </message>
    <message>
        <source>Mute (M or %1)</source>
        <translation>Dempen (M of %1)</translation>
    </message>
    <message>
        <source>Start &amp;recording the tuner&apos;s data…</source>
        <translation>Tunergegevens l&amp;oggen…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>“%1” added to the channel list</source>
        <translation>‘%1’ toegevoegd aan de zenderlijst</translation>
    </message>
    <message>
        <source>Stop &amp;recording the tuner&apos;s data</source>
        <translation>L&amp;oggen van tunergegevens stoppen</translation>
    </message>
    <message>
        <source>The next DAB service of the list</source>
        <translation>De volgende DAB-zender uit de lijst</translation>
    </message>
    <message>
        <source>The previous DAB service of the list</source>
        <translation>De vorige DAB-zender uit de lijst</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Niets ontvangen</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>niet gemeten</translation>
    </message>
</context>
<context>
    <name>scanwindow</name>
    <message>
        <source>Radio Channels</source>
        <translation>Zenderlijst</translation>
    </message>
    <message>
        <source>Order of the stations</source>
        <translation>Volgorde van de zenders</translation>
    </message>
    <message>
        <source>As scanned</source>
        <translation>Zoals gevonden</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>By frequency</source>
        <translation>Op frequentie</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Afstemmen</translation>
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
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Star the station: favourites are listed first (Ctrl+D)</source>
        <translation>De zender markeren: favorieten staan bovenaan (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>DAB page</source>
        <translation>DAB-pagina</translation>
    </message>
    <message>
        <source>FM page</source>
        <translation>FM-pagina</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Vinden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Scanning..</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stopping..</source>
        <translation>Stoppen…</translation>
    </message>
    <message>
        <source>Tuner service not running</source>
        <translation>Tunerdienst draait niet</translation>
    </message>
    <message>
        <source>No tuner connected</source>
        <translation>Geen tuner aangesloten</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 van %3)</translation>
    </message>
    <message>
        <source>Find a station (%1)</source>
        <translation>Vinden (%1)</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>‘%1’ verwijderd</translation>
    </message>
    <message>
        <source>Deleted “%1” — %2 brings it back</source>
        <translation>‘%1’ verwijderd — %2 zet het terug</translation>
    </message>
</context>
</TS>
