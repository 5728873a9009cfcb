<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AlarmClock</name>
    <message>
        <source>The alarm at %1 was missed; it rings again tomorrow</source>
        <translation>Der Wecker um %1 wurde verpasst; er klingelt morgen wieder</translation>
    </message>
    <message>
        <source>The alarm at %1 was missed</source>
        <translation>Der Wecker um %1 wurde verpasst</translation>
    </message>
    <message>
        <source>Alarm at %1: its station is no longer in the list</source>
        <translation>Wecker um %1: Sein Sender steht nicht mehr in der Senderliste</translation>
    </message>
    <message>
        <source>Alarm at %1: %2</source>
        <translation>Wecker um %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>&amp;Wake me with the radio</source>
        <translation>Mit dem Radio &amp;wecken</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmal</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Sender:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Scan for stations first: the alarm plays a station of the list</source>
        <translation>Zuerst einen Suchlauf starten: Der Wecker spielt einen Sender aus der Senderliste</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>Der Wecker ist aus.</translation>
    </message>
    <message>
        <source>It rings today at %1.</source>
        <translation>Er klingelt heute um %1.</translation>
    </message>
    <message>
        <source>It rings tomorrow at %1.</source>
        <translation>Er klingelt morgen um %1.</translation>
    </message>
</context>
<context>
    <name>CaptureReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB: too large for a capture</source>
        <translation>%1 ist größer als %2 MB: zu groß für ein Tunerprotokoll</translation>
    </message>
    <message>
        <source>%1: the compressed data ends early (the file is cut short)</source>
        <translation>%1: Die komprimierten Daten enden zu früh (die Datei ist abgeschnitten)</translation>
    </message>
    <message>
        <source>the capture holds more than %1 MB: too large</source>
        <translation>Das Tunerprotokoll ist größer als %1 MB: zu groß</translation>
    </message>
    <message>
        <source>capture line %1: %2</source>
        <translation>Tunerprotokoll, Zeile %1: %2</translation>
    </message>
    <message>
        <source>the capture is empty (it needs the line naming its format)</source>
        <translation>Das Tunerprotokoll ist leer (ihm fehlt die Zeile mit seinem Format)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Byte</translation>
    </message>
    <message>
        <source>the line is cut short (the capture ends before its end of line)</source>
        <translation>Die Zeile ist abgeschnitten (das Tunerprotokoll endet vor ihrem Zeilenende)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not a %1 file (no &quot;format&quot;:&quot;%1&quot;)</source>
        <translation>keine %1-Datei (kein &quot;format&quot;:&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known (this reader knows version %2)</source>
        <translation>Version %1 ist unbekannt (dieses Programm kennt Version %2)</translation>
    </message>
    <message>
        <source>&quot;t&quot; is %1, before the %2 of the line above</source>
        <translation>&quot;t&quot; ist %1 und liegt vor %2 der Zeile darüber</translation>
    </message>
</context>
<context>
    <name>CaptureWriter</name>
    <message>
        <source>the file could not be created</source>
        <translation>die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file could not be completed</source>
        <translation>die Datei konnte nicht fertig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CloseShortcuts</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DabService</name>
    <message>
        <source>DAB Data</source>
        <translation>DAB-Daten</translation>
    </message>
</context>
<context>
    <name>EventLine</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>ist keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>ist weder true noch false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is not hex</source>
        <translation>ist nicht hexadezimal</translation>
    </message>
    <message>
        <source>holds more than %1 bytes</source>
        <translation>ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; fehlt</translation>
    </message>
</context>
<context>
    <name>FrequencyInput</name>
    <message>
        <source>Type a frequency in MHz, such as 98.5.</source>
        <translation>Geben Sie eine Frequenz in MHz ein, zum Beispiel 98,5.</translation>
    </message>
    <message>
        <source>FM stations lie on steps of 50 kHz, such as 98.55 MHz.</source>
        <translation>UKW-Sender liegen im 50-kHz-Raster, zum Beispiel 98,55 MHz.</translation>
    </message>
    <message>
        <source>FM goes from 87.5 to 108 MHz.</source>
        <translation>Das UKW-Band reicht von 87,5 bis 108 MHz.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History – Velmora</source>
        <translation>Verlauf – Velmora</translation>
    </message>
    <message>
        <source>What played, newest first</source>
        <translation>Was lief, das Neueste zuerst</translation>
    </message>
    <message>
        <source>Nothing has played yet. What your stations play is listed here, newest first: artist and title where the station sends them, otherwise its text once it has stood a few seconds.</source>
        <translation>Bisher lief noch nichts. Was Ihre Sender spielen, steht hier, das Neueste zuerst: Interpret und Titel, wo der Sender sie mitschickt, sonst sein Text, sobald er einige Sekunden stand.</translation>
    </message>
    <message>
        <source>Copy the selected lines (Ctrl+C)</source>
        <translation>Die ausgewählten Zeilen kopieren (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save the whole history as a CSV file for a spreadsheet</source>
        <translation>Den ganzen Verlauf als CSV-Datei für eine Tabellenkalkulation speichern</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>Als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>%n Titel nach %1 exportiert.</numerusform>
            <numerusform>%n Titel nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepPlayingInTray</name>
    <message>
        <source>&amp;Keep playing in the tray when closed</source>
        <translation>Beim Schließen im Infobereich &amp;weiterspielen</translation>
    </message>
    <message>
        <source>Closing the window leaves the radio playing; its icon in the tray brings the window back</source>
        <translation>Beim Schließen des Fensters spielt das Radio weiter; sein Symbol im Infobereich holt das Fenster zurück</translation>
    </message>
    <message>
        <source>This desktop has no system tray</source>
        <translation>Dieser Desktop hat keinen Infobereich</translation>
    </message>
    <message>
        <source>The radio plays on</source>
        <translation>Das Radio spielt weiter</translation>
    </message>
    <message>
        <source>The radio keeps playing in the tray. Click its icon to bring the window back; Quit in its menu ends the radio.</source>
        <translation>Das Radio spielt im Infobereich weiter. Ein Klick auf sein Symbol holt das Fenster zurück; „Beenden“ in seinem Menü beendet das Radio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>Save the slideshow picture (%1)</source>
        <translation>Das Slideshow-Bild speichern (%1)</translation>
    </message>
    <message>
        <source>Save the slideshow picture shown, as the station sent it</source>
        <translation>Das angezeigte Slideshow-Bild so speichern, wie der Sender es geschickt hat</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Pictures (*.%1)</source>
        <translation>Bilder (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Seeking %1</source>
        <translation>Sendersuche %1</translation>
    </message>
    <message>
        <source>Seeking…</source>
        <translation>Sendersuche…</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>Suchlauf %1…</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Suchlauf…</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Kein Tuner-Dienst</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Kein Tuner</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Kein Gerät angeschlossen</translation>
    </message>
    <message>
        <source>%1: seeking</source>
        <translation>%1: Sendersuche</translation>
    </message>
    <message>
        <source>%1: scanning</source>
        <translation>%1: Suchlauf</translation>
    </message>
    <message>
        <source>This tuner receives FM only</source>
        <translation>Dieser Tuner empfängt nur UKW</translation>
    </message>
</context>
<context>
    <name>ProgrammeType</name>
    <message>
        <source>No programme type</source>
        <translation>Keine Programmart</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Current Affairs</source>
        <translation>Aktuelles</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Hörspiel</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Varied</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Pop Music</source>
        <translation>Popmusik</translation>
    </message>
    <message>
        <source>Rock Music</source>
        <translation>Rockmusik</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Unterhaltungsmusik</translation>
    </message>
    <message>
        <source>Light Classical</source>
        <translation>Leichte Klassik</translation>
    </message>
    <message>
        <source>Serious Classical</source>
        <translation>Ernste Klassik</translation>
    </message>
    <message>
        <source>Other Music</source>
        <translation>Sonstige Musik</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Wirtschaft</translation>
    </message>
    <message>
        <source>Children&apos;s Programmes</source>
        <translation>Kinderprogramm</translation>
    </message>
    <message>
        <source>Social Affairs</source>
        <translation>Soziales</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Phone-In</source>
        <translation>Anrufsendung</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Leisure</source>
        <translation>Freizeit</translation>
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
        <translation>Landesmusik</translation>
    </message>
    <message>
        <source>Oldies Music</source>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>Folk Music</source>
        <translation>Folklore</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Dokumentation</translation>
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
        <translation>Gespräche</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Classic Rock</source>
        <translation>Classic Rock</translation>
    </message>
    <message>
        <source>Adult Hits</source>
        <translation>Adult Hits</translation>
    </message>
    <message>
        <source>Soft Rock</source>
        <translation>Soft Rock</translation>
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
        <translation>Softmusik</translation>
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
        <translation>Klassik</translation>
    </message>
    <message>
        <source>Rhythm and Blues</source>
        <translation>Rhythm and Blues</translation>
    </message>
    <message>
        <source>Soft Rhythm and Blues</source>
        <translation>Soft Rhythm and Blues</translation>
    </message>
    <message>
        <source>Foreign Language</source>
        <translation>Fremdsprachig</translation>
    </message>
    <message>
        <source>Religious Music</source>
        <translation>Religiöse Musik</translation>
    </message>
    <message>
        <source>Religious Talk</source>
        <translation>Religiöses Wort</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Moderatorensendung</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlicher Rundfunk</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Hochschulradio</translation>
    </message>
    <message>
        <source>Spanish Talk</source>
        <translation>Spanisches Wort</translation>
    </message>
    <message>
        <source>Spanish Music</source>
        <translation>Spanische Musik</translation>
    </message>
    <message>
        <source>Hip Hop</source>
        <translation>Hip-Hop</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Notfalltest</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Notfall</translation>
    </message>
</context>
<context>
    <name>ProgrammeTypeMenu</name>
    <message>
        <source>Programme t&amp;ypes</source>
        <translation>Pro&amp;grammarten</translation>
    </message>
    <message>
        <source>Which names the programme types of FM stations go by</source>
        <translation>Nach welcher Tabelle die Programmarten von UKW-Sendern benannt werden</translation>
    </message>
    <message>
        <source>&amp;Europe</source>
        <translation>&amp;Europa</translation>
    </message>
    <message>
        <source>The programme types of RDS, as stations in Europe send them</source>
        <translation>Die Programmarten von RDS, wie Sender in Europa sie senden</translation>
    </message>
    <message>
        <source>&amp;North America</source>
        <translation>&amp;Nordamerika</translation>
    </message>
    <message>
        <source>The programme types of RBDS, as stations in the USA and Canada send them</source>
        <translation>Die Programmarten von RBDS, wie Sender in den USA und Kanada sie senden</translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message>
        <source>Waiting for the tuner to play %1</source>
        <translation>Warten auf den Tuner, um %1 zu spielen</translation>
    </message>
    <message>
        <source>The title history could not be read; it was kept as %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden; er wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Tuner service found</source>
        <translation>Tuner-Dienst gefunden</translation>
    </message>
    <message>
        <source>No station found</source>
        <translation>Kein Sender gefunden</translation>
    </message>
    <message>
        <source>Nothing received on %1</source>
        <translation>Auf %1 nichts empfangen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1: %2, %n Sender</numerusform>
            <numerusform>%1: %2, %n Sender</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not record a capture to %1: this radio cannot record</source>
        <translation>Tunerprotokoll in %1 nicht möglich: Dieses Radio kann keine Tunerdaten protokollieren</translation>
    </message>
    <message>
        <source>Could not record a capture to %1: %2</source>
        <translation>Tunerprotokoll in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Capture saved to %1 (%2)</source>
        <translation>Tunerprotokoll gespeichert unter %1 (%2)</translation>
    </message>
    <message>
        <source>The capture %1 could not be written whole: %2</source>
        <translation>Das Tunerprotokoll %1 konnte nicht vollständig geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Seek stopped</source>
        <translation>Sendersuche angehalten</translation>
    </message>
</context>
<context>
    <name>RadioViewModel</name>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>DAB</source>
        <translation>DAB</translation>
    </message>
    <message>
        <source>FM</source>
        <comment>the heading of the FM stations</comment>
        <translation>UKW</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>ServiceHint</name>
    <message>
        <source>Tuner service not running: start it with ./run.sh</source>
        <translation>Tuner-Dienst läuft nicht: Starten Sie ihn mit ./run.sh</translation>
    </message>
    <message>
        <source>Tuner service not running: start the tuner maker&apos;s driver service</source>
        <translation>Tuner-Dienst läuft nicht: Starten Sie den Treiberdienst des Tuner-Herstellers</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours with systemctl --user start %1</source>
        <translation>Tuner-Dienst läuft nicht: Starten Sie unseren mit systemctl --user start %1</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours, %1</source>
        <translation>Tuner-Dienst läuft nicht: Starten Sie unseren, %1</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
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
        <translation>FIC-Qualität (%)</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Nicht synchron</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Kein Empfang</translation>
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
        <translation>Signal</translation>
    </message>
    <message>
        <source>Signal over the last five minutes</source>
        <translation>Signal der letzten fünf Minuten</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Kein Tuner-Dienst</translation>
    </message>
    <message>
        <source>The signal is shown while a station plays.</source>
        <translation>Das Signal erscheint, während ein Sender spielt.</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Kein Tuner</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Suchlauf…</translation>
    </message>
    <message>
        <source>The signal is shown again when the scan has ended.</source>
        <translation>Das Signal erscheint wieder, wenn der Suchlauf beendet ist.</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Choose a station to see its signal.</source>
        <translation>Wählen Sie einen Sender, um sein Signal zu sehen.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Wird eingestellt…</translation>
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
        <translation>Min. %1 dBµV · Max. %2 dBµV</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Min %1 dB · Max %2 dB</source>
        <translation>Min. %1 dB · Max. %2 dB</translation>
    </message>
    <message>
        <source>%1 to %2 dBµV</source>
        <translation>%1 bis %2 dBµV</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>%1 bis %2 dB</translation>
    </message>
    <message>
        <source>RSSI: %1</source>
        <translation>RSSI: %1</translation>
    </message>
    <message>
        <source>Over five minutes: %1</source>
        <translation>In fünf Minuten: %1</translation>
    </message>
    <message>
        <source>SNR: %1</source>
        <translation>SNR: %1</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4</source>
        <translation>RSSI %1, SNR %2; in fünf Minuten RSSI %3, SNR %4</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Nicht synchron</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>%1 bis %2 %</translation>
    </message>
    <message>
        <source>no lock for %1</source>
        <translation>%1 nicht synchron</translation>
    </message>
    <message>
        <source>locked throughout</source>
        <translation>durchgehend synchron</translation>
    </message>
    <message>
        <source>FIC quality</source>
        <translation>FIC-Qualität</translation>
    </message>
    <message>
        <source>Min %1 % · Max %2 %</source>
        <translation>Min. %1 % · Max. %2 %</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>No lock for %1</source>
        <translation>%1 nicht synchron</translation>
    </message>
    <message>
        <source>Locked throughout</source>
        <translation>Durchgehend synchron</translation>
    </message>
    <message>
        <source>FIC quality: %1</source>
        <translation>FIC-Qualität: %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Synchronisation: %1</translation>
    </message>
    <message>
        <source>FIC quality %1, %2; over five minutes %3, %4</source>
        <translation>FIC-Qualität %1, %2; in fünf Minuten %3, %4</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>synchron</translation>
    </message>
    <message>
        <source>no lock</source>
        <translation>nicht synchron</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5</source>
        <translation>RSSI %1, SNR %2; in fünf Minuten RSSI %3, SNR %4, %5 ohne Empfang</translation>
    </message>
    <message>
        <source>Choose an FM station to see its signal.</source>
        <translation>Wählen Sie einen UKW-Sender, um sein Signal zu sehen.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>Min – · Max –</source>
        <comment>no SNR measured</comment>
        <translation>Min. – · Max. –</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Aus in %1 min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>S&amp;leep timer</source>
        <translation>&amp;Einschlaftimer</translation>
    </message>
    <message>
        <source>Mute the radio after a while, or quit</source>
        <translation>Das Radio nach einer Weile stummschalten oder beenden</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Quit at the end</source>
        <translation>Am Ende &amp;beenden</translation>
    </message>
    <message>
        <source>When the sleep timer ends, quit the radio instead of only muting it</source>
        <translation>Wenn der Einschlaftimer abläuft, das Radio beenden statt es nur stummzuschalten</translation>
    </message>
    <message>
        <source>S&amp;leep timer (%1 min left)</source>
        <translation>&amp;Einschlaftimer (noch %1 min)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n Minute</numerusform>
            <numerusform>&amp;%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationInfoWindow</name>
    <message>
        <source>Station information</source>
        <translation>Senderinformationen</translation>
    </message>
    <message>
        <source>Nothing plays.</source>
        <translation>Es läuft nichts.</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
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
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>PI code</source>
        <translation>PI-Code</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkehrsfunk</translation>
    </message>
    <message>
        <source>Traffic announcement now</source>
        <translation>Verkehrsdurchsage läuft</translation>
    </message>
    <message>
        <source>Carries traffic announcements</source>
        <translation>Sendet Verkehrsdurchsagen</translation>
    </message>
    <message>
        <source>Alternate frequencies</source>
        <translation>Alternativfrequenzen</translation>
    </message>
    <message>
        <source>Station&apos;s clock</source>
        <translation>Uhrzeit des Senders</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>The station list file %1 is larger than %2 MB, so it was not read, nor could it be moved aside: your stations are not saved.</source>
        <translation>Die Senderliste %1 ist größer als %2 MB; sie wurde daher nicht gelesen und konnte auch nicht beiseitegelegt werden: Ihre Sender werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor moved aside: your stations are not saved.</source>
        <translation>Die Senderliste %1 konnte weder gelesen noch beiseitegelegt werden: Ihre Sender werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The station list file is larger than %1 MB, far more than any station list takes, so it was not read; it was kept as %2.</source>
        <translation>Die Senderliste ist größer als %1 MB, weit mehr, als eine Senderliste je braucht; sie wurde daher nicht gelesen und als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The station list file could not be read; it was kept as %1.</source>
        <translation>Die Senderliste konnte nicht gelesen werden; sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The station list could not be saved (%1). The list is kept and saved again at the next change.</source>
        <translation>Die Senderliste konnte nicht gespeichert werden (%1). Sie bleibt erhalten und wird bei der nächsten Änderung erneut gespeichert.</translation>
    </message>
    <message>
        <source>The station list is saved again.</source>
        <translation>Die Senderliste wird wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>TimerActions</name>
    <message>
        <source>Wake up to a station of the list, once or every day</source>
        <translation>Mit einem Sender aus der Senderliste wecken, einmal oder täglich</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Einschlaftimer</translation>
    </message>
    <message>
        <source>The alarm is off</source>
        <translation>Der Wecker ist aus</translation>
    </message>
    <message>
        <source>The alarm rings today at %1</source>
        <translation>Der Wecker klingelt heute um %1</translation>
    </message>
    <message>
        <source>The alarm rings tomorrow at %1</source>
        <translation>Der Wecker klingelt morgen um %1</translation>
    </message>
    <message>
        <source>Alarm cl&amp;ock…</source>
        <translation>Wec&amp;ker…</translation>
    </message>
</context>
<context>
    <name>TitleHistoryModel</name>
    <message>
        <source>FM</source>
        <comment>the band</comment>
        <translation>UKW</translation>
    </message>
    <message>
        <source>DAB</source>
        <comment>the band</comment>
        <translation>DAB</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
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
        <translation>Wie oft der Sender es gespielt hat, jeweils innerhalb einer halben Stunde nach dem vorigen Mal; die Zeit ist die letzte</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Gespielt</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Stummschalten</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Nächster Sender</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>&amp;Vorheriger Sender</translation>
    </message>
    <message>
        <source>&amp;Show window</source>
        <translation>Fenster &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Hide window</source>
        <translation>Fenster &amp;ausblenden</translation>
    </message>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Digitalradio</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>TuneFrequencyDialog</name>
    <message>
        <source>Tune to frequency</source>
        <translation>Frequenz einstellen</translation>
    </message>
    <message>
        <source>e.g. 98.5</source>
        <translation>z. B. 98,5</translation>
    </message>
    <message>
        <source>&amp;Tune</source>
        <translation>&amp;Einstellen</translation>
    </message>
    <message>
        <source>&amp;FM frequency (MHz):</source>
        <translation>&amp;UKW-Frequenz (MHz):</translation>
    </message>
    <message>
        <source>87.5 to 108 MHz</source>
        <translation>87,5 bis 108 MHz</translation>
    </message>
    <message>
        <source>Tunes %1</source>
        <translation>Stellt %1 ein</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Velmora DAB/DAB+/FM v0.1</source>
        <translation>Velmora DAB/DAB+/UKW v0.1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ein Radio für den Desktop und den USB-Tuner Velmora DAB/DAB+/UKW: Sendersuche in den DAB-Kanälen von Band III und im UKW-Band, Sender aus der Senderliste wählen und Name, Dynamic Label, Slideshow-Bilder, RDS-Texte und Signal sehen.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The radio is already running; its window comes to the front.</source>
        <translation>Das Radio läuft bereits; sein Fenster kommt nach vorn.</translation>
    </message>
</context>
<context>
    <name>orbino</name>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Digitalradio</translation>
    </message>
    <message>
        <source>Current Station:</source>
        <translation>Aktueller Sender:</translation>
    </message>
    <message>
        <source>Currently playing:</source>
        <translation>Es läuft:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Programme name:</source>
        <translation>Sendername:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkehrsfunk</translation>
    </message>
    <message>
        <source>Radio text:</source>
        <translation>Radiotext:</translation>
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
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the radio</source>
        <translation>Das Radio beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>Ü&amp;ber Velmora</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>Name und Version des Programms</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>Stu&amp;mmschalten</translation>
    </message>
    <message>
        <source>Mute or unmute the tuner</source>
        <translation>Den Tuner stumm- oder wieder einschalten</translation>
    </message>
    <message>
        <source>&amp;Channel list</source>
        <translation>Sender&amp;liste</translation>
    </message>
    <message>
        <source>Channel list (Ctrl+L)</source>
        <translation>Senderliste (Ctrl+L)</translation>
    </message>
    <message>
        <source>Show or hide the channel list: scan and choose stations</source>
        <translation>Senderliste zeigen oder ausblenden: Suchlauf starten und Sender wählen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Verlauf…</translation>
    </message>
    <message>
        <source>History of what played (Ctrl+H)</source>
        <translation>Verlauf dessen, was lief (Ctrl+H)</translation>
    </message>
    <message>
        <source>What played, newest first: copy lines or export them as CSV</source>
        <translation>Was lief, das Neueste zuerst: Zeilen kopieren oder als CSV exportieren</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;DAB page</source>
        <translation>&amp;DAB-Seite</translation>
    </message>
    <message>
        <source>Show the DAB page (Ctrl+1)</source>
        <translation>Die DAB-Seite zeigen (Ctrl+1)</translation>
    </message>
    <message>
        <source>Show the DAB page</source>
        <translation>Die DAB-Seite zeigen</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>F&amp;M page</source>
        <translation>UK&amp;W-Seite</translation>
    </message>
    <message>
        <source>Show the FM page (Ctrl+2)</source>
        <translation>Die UKW-Seite zeigen (Ctrl+2)</translation>
    </message>
    <message>
        <source>Show the FM page</source>
        <translation>Die UKW-Seite zeigen</translation>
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
        <translation>Über Velmora (F1)</translation>
    </message>
    <message>
        <source>&amp;Signal…</source>
        <translation>&amp;Signal…</translation>
    </message>
    <message>
        <source>The signal of the station playing over the last five minutes</source>
        <translation>Das Signal des laufenden Senders in den letzten fünf Minuten</translation>
    </message>
    <message>
        <source>Station &amp;information…</source>
        <translation>Sender&amp;informationen…</translation>
    </message>
    <message>
        <source>What the station playing says about itself</source>
        <translation>Was der laufende Sender über sich mitteilt</translation>
    </message>
    <message>
        <source>&amp;Tune to frequency…</source>
        <translation>&amp;Frequenz einstellen…</translation>
    </message>
    <message>
        <source>Tune an FM frequency</source>
        <translation>Eine UKW-Frequenz einstellen</translation>
    </message>
    <message>
        <source>Tune a DAB &amp;channel…</source>
        <translation>DA&amp;B-Kanal einstellen…</translation>
    </message>
    <message>
        <source>List what one DAB channel carries</source>
        <translation>Auflisten, was ein DAB-Kanal überträgt</translation>
    </message>
    <message>
        <source>Step &amp;down 100 kHz</source>
        <translation>100 kHz &amp;tiefer</translation>
    </message>
    <message>
        <source>Tune 100 kHz lower</source>
        <translation>100 kHz tiefer einstellen</translation>
    </message>
    <message>
        <source>Step &amp;up 100 kHz</source>
        <translation>100 kHz &amp;höher</translation>
    </message>
    <message>
        <source>Tune 100 kHz higher</source>
        <translation>100 kHz höher einstellen</translation>
    </message>
    <message>
        <source>S&amp;eek down</source>
        <translation>Sendersuche &amp;abwärts</translation>
    </message>
    <message>
        <source>The next FM station down the band (Escape stops)</source>
        <translation>Der nächste UKW-Sender abwärts im Band (Escape hält an)</translation>
    </message>
    <message>
        <source>See&amp;k up</source>
        <translation>Sendersuche a&amp;ufwärts</translation>
    </message>
    <message>
        <source>The next FM station up the band (Escape stops)</source>
        <translation>Der nächste UKW-Sender aufwärts im Band (Escape hält an)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Zur Senderliste hinzufügen</translation>
    </message>
    <message>
        <source>Keep the frequency playing in the channel list</source>
        <translation>Die laufende Frequenz in die Senderliste aufnehmen</translation>
    </message>
    <message>
        <source>Stop seeking</source>
        <translation>Sendersuche anhalten</translation>
    </message>
    <message>
        <source>Stop the seek where it is</source>
        <translation>Die Sendersuche hier anhalten</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Nächster Sender</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>V&amp;orheriger Sender</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>Favo&amp;rit</translation>
    </message>
    <message>
        <source>Record what the tuner delivers into a file, for a bug report</source>
        <translation>Aufzeichnen, was der Tuner liefert, in eine Datei für einen Fehlerbericht</translation>
    </message>
    <message>
        <source>Traffic announcement</source>
        <translation>Verkehrsdurchsage</translation>
    </message>
    <message>
        <source>Record a capture</source>
        <translation>Tunerdaten protokollieren</translation>
    </message>
    <message>
        <source>Captures (*.jsonl.gz *.jsonl);;All files (*)</source>
        <translation>Tunerprotokolle (*.jsonl.gz *.jsonl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Recording a capture: %1</source>
        <translation>Tunerprotokoll läuft: %1</translation>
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
        <translation>Signal: %1 %</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Wird eingestellt…</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Now playing text</source>
        <translation>Text zur laufenden Sendung</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Radio text</source>
        <translation>Radiotext</translation>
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
        <translation>Interpret und Titel</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <source>Station time</source>
        <translation>Uhrzeit des Senders</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>Tune a DAB channel</source>
        <translation>DAB-Kanal einstellen</translation>
    </message>
    <message>
        <source>The ensemble on this channel and its services go into the channel list:</source>
        <translation>Das Ensemble auf diesem Kanal und seine Sender kommen in die Senderliste:</translation>
    </message>
    <message>
        <source>Mute (M or %1)</source>
        <translation>Stummschalten (M oder %1)</translation>
    </message>
    <message>
        <source>Start &amp;recording the tuner&apos;s data…</source>
        <translation>Tunerdaten &amp;protokollieren…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>“%1” added to the channel list</source>
        <translation>„%1“ zur Senderliste hinzugefügt</translation>
    </message>
    <message>
        <source>Stop &amp;recording the tuner&apos;s data</source>
        <translation>&amp;Protokollieren der Tunerdaten beenden</translation>
    </message>
    <message>
        <source>The next DAB service of the list</source>
        <translation>Der nächste DAB-Sender der Liste</translation>
    </message>
    <message>
        <source>The previous DAB service of the list</source>
        <translation>Der vorige DAB-Sender der Liste</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Nichts empfangen</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
</context>
<context>
    <name>scanwindow</name>
    <message>
        <source>Radio Channels</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Order of the stations</source>
        <translation>Reihenfolge der Sender</translation>
    </message>
    <message>
        <source>As scanned</source>
        <translation>Wie gefunden</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By frequency</source>
        <translation>Nach Frequenz</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>DAB</source>
        <translation>DAB</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>UKW</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Star the station: favourites are listed first (Ctrl+D)</source>
        <translation>Sender markieren: Favoriten stehen ganz oben (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>DAB page</source>
        <translation>DAB-Seite</translation>
    </message>
    <message>
        <source>FM page</source>
        <translation>UKW-Seite</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Scanning..</source>
        <translation>Suchlauf…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopping..</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Tuner service not running</source>
        <translation>Tuner-Dienst läuft nicht</translation>
    </message>
    <message>
        <source>No tuner connected</source>
        <translation>Kein Tuner angeschlossen</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Find a station (%1)</source>
        <translation>Suchen (%1)</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Deleted “%1” — %2 brings it back</source>
        <translation>„%1“ gelöscht – %2 holt es zurück</translation>
    </message>
</context>
</TS>
