<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AlarmClock</name>
    <message>
        <source>The alarm at %1 was missed; it rings again tomorrow</source>
        <translation>Budzik o %1 nie zadzwonił; zadzwoni znowu jutro</translation>
    </message>
    <message>
        <source>The alarm at %1 was missed</source>
        <translation>Budzik o %1 nie zadzwonił</translation>
    </message>
    <message>
        <source>Alarm at %1: its station is no longer in the list</source>
        <translation>Budzik o %1: jego stacji nie ma już na liście</translation>
    </message>
    <message>
        <source>Alarm at %1: %2</source>
        <translation>Budzik o %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>&amp;Wake me with the radio</source>
        <translation>&amp;Budź mnie radiem</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>&amp;Codziennie</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Jednorazowo</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stacja:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Godzina:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Powtarzanie:</translation>
    </message>
    <message>
        <source>Scan for stations first: the alarm plays a station of the list</source>
        <translation>Najpierw wyszukaj stacje: budzik odtwarza stację z listy</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>Budzik jest wyłączony.</translation>
    </message>
    <message>
        <source>It rings today at %1.</source>
        <translation>Zadzwoni dziś o %1.</translation>
    </message>
    <message>
        <source>It rings tomorrow at %1.</source>
        <translation>Zadzwoni jutro o %1.</translation>
    </message>
</context>
<context>
    <name>CaptureReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB: too large for a capture</source>
        <translation>%1 ma ponad %2 MB: za dużo jak na zapis danych tunera</translation>
    </message>
    <message>
        <source>%1: the compressed data ends early (the file is cut short)</source>
        <translation>%1: skompresowane dane kończą się za wcześnie (plik jest ucięty)</translation>
    </message>
    <message>
        <source>the capture holds more than %1 MB: too large</source>
        <translation>zapis danych tunera ma ponad %1 MB: za duży</translation>
    </message>
    <message>
        <source>capture line %1: %2</source>
        <translation>zapis danych tunera, wiersz %1: %2</translation>
    </message>
    <message>
        <source>the capture is empty (it needs the line naming its format)</source>
        <translation>zapis danych tunera jest pusty (brak wiersza z nazwą formatu)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>dłuższy niż %1 B</translation>
    </message>
    <message>
        <source>the line is cut short (the capture ends before its end of line)</source>
        <translation>wiersz jest ucięty (zapis danych tunera kończy się przed końcem wiersza)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>not a %1 file (no &quot;format&quot;:&quot;%1&quot;)</source>
        <translation>to nie jest plik %1 (brak &quot;format&quot;:&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known (this reader knows version %2)</source>
        <translation>wersja %1 jest nieznana (ten program zna wersję %2)</translation>
    </message>
    <message>
        <source>&quot;t&quot; is %1, before the %2 of the line above</source>
        <translation>&quot;t&quot; wynosi %1, przed %2 z wiersza powyżej</translation>
    </message>
</context>
<context>
    <name>CaptureWriter</name>
    <message>
        <source>the file could not be created</source>
        <translation>nie udało się utworzyć pliku</translation>
    </message>
    <message>
        <source>the file could not be completed</source>
        <translation>nie udało się dokończyć zapisu pliku</translation>
    </message>
</context>
<context>
    <name>CloseShortcuts</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DabService</name>
    <message>
        <source>DAB Data</source>
        <translation>Dane DAB</translation>
    </message>
</context>
<context>
    <name>EventLine</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>nie jest liczbą całkowitą od %1 do %2</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>nie jest wartością true ani false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>nie jest tekstem</translation>
    </message>
    <message>
        <source>is not hex</source>
        <translation>nie jest liczbą szesnastkową</translation>
    </message>
    <message>
        <source>holds more than %1 bytes</source>
        <translation>ma ponad %1 B</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>brak &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FrequencyInput</name>
    <message>
        <source>Type a frequency in MHz, such as 98.5.</source>
        <translation>Wpisz częstotliwość w MHz, na przykład 98,5.</translation>
    </message>
    <message>
        <source>FM stations lie on steps of 50 kHz, such as 98.55 MHz.</source>
        <translation>Stacje FM leżą w odstępach co 50 kHz, na przykład 98,55 MHz.</translation>
    </message>
    <message>
        <source>FM goes from 87.5 to 108 MHz.</source>
        <translation>Pasmo FM obejmuje od 87,5 do 108 MHz.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History – Velmora</source>
        <translation>Historia – Velmora</translation>
    </message>
    <message>
        <source>What played, newest first</source>
        <translation>Co grało, od najnowszych</translation>
    </message>
    <message>
        <source>Nothing has played yet. What your stations play is listed here, newest first: artist and title where the station sends them, otherwise its text once it has stood a few seconds.</source>
        <translation>Jeszcze nic nie grało. Tutaj pojawia się to, co grają Twoje stacje, od najnowszych: wykonawca i tytuł, jeśli stacja je nadaje, a w przeciwnym razie jej tekst, gdy utrzyma się kilka sekund.</translation>
    </message>
    <message>
        <source>Copy the selected lines (Ctrl+C)</source>
        <translation>Kopiuj zaznaczone wiersze (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Save the whole history as a CSV file for a spreadsheet</source>
        <translation>Zapisz całą historię jako plik CSV dla arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Eksportuj historię jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n tytuł do %1.</numerusform>
            <numerusform>Wyeksportowano %n tytuły do %1.</numerusform>
            <numerusform>Wyeksportowano %n tytułów do %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepPlayingInTray</name>
    <message>
        <source>&amp;Keep playing in the tray when closed</source>
        <translation>Po zamknięciu &amp;graj dalej w zasobniku</translation>
    </message>
    <message>
        <source>Closing the window leaves the radio playing; its icon in the tray brings the window back</source>
        <translation>Po zamknięciu okna radio gra dalej; jego ikona w zasobniku przywraca okno</translation>
    </message>
    <message>
        <source>This desktop has no system tray</source>
        <translation>To środowisko nie ma zasobnika systemowego</translation>
    </message>
    <message>
        <source>The radio plays on</source>
        <translation>Radio gra dalej</translation>
    </message>
    <message>
        <source>The radio keeps playing in the tray. Click its icon to bring the window back; Quit in its menu ends the radio.</source>
        <translation>Radio gra dalej w zasobniku. Kliknij jego ikonę, aby przywrócić okno; polecenie Zakończ w jego menu zamyka radio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>picture</source>
        <translation>obraz</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Zapisz obraz jako…</translation>
    </message>
    <message>
        <source>Save the slideshow picture (%1)</source>
        <translation>Zapisz obraz z pokazu slajdów (%1)</translation>
    </message>
    <message>
        <source>Save the slideshow picture shown, as the station sent it</source>
        <translation>Zapisz wyświetlany obraz z pokazu slajdów w postaci wysłanej przez stację</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Nie można zapisać obrazu: %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Pictures (*.%1)</source>
        <translation>Obrazy (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Obraz zapisano jako %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Seeking %1</source>
        <translation>Szukanie stacji: %1</translation>
    </message>
    <message>
        <source>Seeking…</source>
        <translation>Szukanie stacji…</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>Wyszukiwanie na %1…</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Brak usługi tunera</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Brak tunera</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nic nie gra</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Nie podłączono urządzenia</translation>
    </message>
    <message>
        <source>%1: seeking</source>
        <translation>%1: szukanie stacji</translation>
    </message>
    <message>
        <source>%1: scanning</source>
        <translation>%1: wyszukiwanie</translation>
    </message>
    <message>
        <source>This tuner receives FM only</source>
        <translation>Ten tuner odbiera tylko FM</translation>
    </message>
</context>
<context>
    <name>ProgrammeType</name>
    <message>
        <source>No programme type</source>
        <translation>Brak typu programu</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Current Affairs</source>
        <translation>Publicystyka</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Słuchowisko</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultura</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Varied</source>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>Pop Music</source>
        <translation>Muzyka pop</translation>
    </message>
    <message>
        <source>Rock Music</source>
        <translation>Muzyka rockowa</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Muzyka lekka</translation>
    </message>
    <message>
        <source>Light Classical</source>
        <translation>Lekka klasyka</translation>
    </message>
    <message>
        <source>Serious Classical</source>
        <translation>Muzyka poważna</translation>
    </message>
    <message>
        <source>Other Music</source>
        <translation>Inna muzyka</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanse</translation>
    </message>
    <message>
        <source>Children&apos;s Programmes</source>
        <translation>Dla dzieci</translation>
    </message>
    <message>
        <source>Social Affairs</source>
        <translation>Sprawy społeczne</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religia</translation>
    </message>
    <message>
        <source>Phone-In</source>
        <translation>Telefony słuchaczy</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Podróże</translation>
    </message>
    <message>
        <source>Leisure</source>
        <translation>Czas wolny</translation>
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
        <translation>Muzyka narodowa</translation>
    </message>
    <message>
        <source>Oldies Music</source>
        <translation>Dawne przeboje</translation>
    </message>
    <message>
        <source>Folk Music</source>
        <translation>Muzyka ludowa</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Alarm Test</source>
        <translation>Test alarmu</translation>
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
        <translation>Rozmowy</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Classic Rock</source>
        <translation>Klasyczny rock</translation>
    </message>
    <message>
        <source>Adult Hits</source>
        <translation>Przeboje dla dorosłych</translation>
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
        <translation>Dawne przeboje</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Łagodna muzyka</translation>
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
        <translation>Muzyka klasyczna</translation>
    </message>
    <message>
        <source>Rhythm and Blues</source>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>Soft Rhythm and Blues</source>
        <translation>Łagodny rhythm and blues</translation>
    </message>
    <message>
        <source>Foreign Language</source>
        <translation>Obcojęzyczne</translation>
    </message>
    <message>
        <source>Religious Music</source>
        <translation>Muzyka religijna</translation>
    </message>
    <message>
        <source>Religious Talk</source>
        <translation>Audycje religijne</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Osobowości</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Radio publiczne</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Radio akademickie</translation>
    </message>
    <message>
        <source>Spanish Talk</source>
        <translation>Rozmowy po hiszpańsku</translation>
    </message>
    <message>
        <source>Spanish Music</source>
        <translation>Muzyka hiszpańska</translation>
    </message>
    <message>
        <source>Hip Hop</source>
        <translation>Hip-hop</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Test alarmowy</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Sytuacja awaryjna</translation>
    </message>
</context>
<context>
    <name>ProgrammeTypeMenu</name>
    <message>
        <source>Programme t&amp;ypes</source>
        <translation>Typy progra&amp;mów</translation>
    </message>
    <message>
        <source>Which names the programme types of FM stations go by</source>
        <translation>Pod jakimi nazwami pokazywane są typy programów stacji FM</translation>
    </message>
    <message>
        <source>&amp;Europe</source>
        <translation>&amp;Europa</translation>
    </message>
    <message>
        <source>The programme types of RDS, as stations in Europe send them</source>
        <translation>Typy programów RDS, tak jak nadają je stacje w Europie</translation>
    </message>
    <message>
        <source>&amp;North America</source>
        <translation>Ameryka &amp;Północna</translation>
    </message>
    <message>
        <source>The programme types of RBDS, as stations in the USA and Canada send them</source>
        <translation>Typy programów RBDS, tak jak nadają je stacje w USA i Kanadzie</translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message>
        <source>Waiting for the tuner to play %1</source>
        <translation>Oczekiwanie na tuner, aby odtworzyć %1</translation>
    </message>
    <message>
        <source>The title history could not be read; it was kept as %1</source>
        <translation>Nie można odczytać historii; zachowano ją jako %1</translation>
    </message>
    <message>
        <source>Tuner service found</source>
        <translation>Znaleziono usługę tunera</translation>
    </message>
    <message>
        <source>No station found</source>
        <translation>Nie znaleziono stacji</translation>
    </message>
    <message>
        <source>Nothing received on %1</source>
        <translation>Brak odbioru na %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1: %2, %n stacja</numerusform>
            <numerusform>%1: %2, %n stacje</numerusform>
            <numerusform>%1: %2, %n stacji</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not record a capture to %1: this radio cannot record</source>
        <translation>Nie można zapisać danych tunera do %1: to radio nie potrafi ich zapisywać</translation>
    </message>
    <message>
        <source>Could not record a capture to %1: %2</source>
        <translation>Nie można zapisać danych tunera do %1: %2</translation>
    </message>
    <message>
        <source>Capture saved to %1 (%2)</source>
        <translation>Zapis danych tunera zachowano w %1 (%2)</translation>
    </message>
    <message>
        <source>The capture %1 could not be written whole: %2</source>
        <translation>Nie można zapisać w całości danych tunera %1: %2</translation>
    </message>
    <message>
        <source>Seek stopped</source>
        <translation>Wyszukiwanie zatrzymane</translation>
    </message>
</context>
<context>
    <name>RadioViewModel</name>
    <message>
        <source>Ensemble</source>
        <translation>Multipleks</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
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
        <translation>Stacja</translation>
    </message>
</context>
<context>
    <name>ServiceHint</name>
    <message>
        <source>Tuner service not running: start it with ./run.sh</source>
        <translation>Usługa tunera nie działa: uruchom ją poleceniem ./run.sh</translation>
    </message>
    <message>
        <source>Tuner service not running: start the tuner maker&apos;s driver service</source>
        <translation>Usługa tunera nie działa: uruchom usługę sterownika producenta tunera</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours with systemctl --user start %1</source>
        <translation>Usługa tunera nie działa: uruchom naszą poleceniem systemctl --user start %1</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours, %1</source>
        <translation>Usługa tunera nie działa: uruchom naszą, %1</translation>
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
        <translation>teraz</translation>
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
        <translation>Jakość FIC (%)</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Brak synchronizacji</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Brak odbioru</translation>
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
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>Signal over the last five minutes</source>
        <translation>Sygnał z ostatnich pięciu minut</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Brak usługi tunera</translation>
    </message>
    <message>
        <source>The signal is shown while a station plays.</source>
        <translation>Sygnał jest widoczny, gdy gra stacja.</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Brak tunera</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>The signal is shown again when the scan has ended.</source>
        <translation>Sygnał pojawi się ponownie po zakończeniu wyszukiwania.</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nic nie gra</translation>
    </message>
    <message>
        <source>Choose a station to see its signal.</source>
        <translation>Wybierz stację, aby zobaczyć jej sygnał.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Dostrajanie…</translation>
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
        <translation>Min. %1 dBµV · maks. %2 dBµV</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Min %1 dB · Max %2 dB</source>
        <translation>Min. %1 dB · maks. %2 dB</translation>
    </message>
    <message>
        <source>%1 to %2 dBµV</source>
        <translation>od %1 do %2 dBµV</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>od %1 do %2 dB</translation>
    </message>
    <message>
        <source>RSSI: %1</source>
        <translation>RSSI: %1</translation>
    </message>
    <message>
        <source>Over five minutes: %1</source>
        <translation>W ciągu pięciu minut: %1</translation>
    </message>
    <message>
        <source>SNR: %1</source>
        <translation>SNR: %1</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4</source>
        <translation>RSSI %1, SNR %2; w ciągu pięciu minut RSSI %3, SNR %4</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Brak synchronizacji</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>od %1 do %2%</translation>
    </message>
    <message>
        <source>no lock for %1</source>
        <translation>brak synchronizacji przez %1</translation>
    </message>
    <message>
        <source>locked throughout</source>
        <translation>synchronizacja przez cały czas</translation>
    </message>
    <message>
        <source>FIC quality</source>
        <translation>Jakość FIC</translation>
    </message>
    <message>
        <source>Min %1 % · Max %2 %</source>
        <translation>Min. %1% · maks. %2%</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>No lock for %1</source>
        <translation>Brak synchronizacji przez %1</translation>
    </message>
    <message>
        <source>Locked throughout</source>
        <translation>Synchronizacja przez cały czas</translation>
    </message>
    <message>
        <source>FIC quality: %1</source>
        <translation>Jakość FIC: %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Synchronizacja: %1</translation>
    </message>
    <message>
        <source>FIC quality %1, %2; over five minutes %3, %4</source>
        <translation>Jakość FIC %1, %2; w ciągu pięciu minut %3, %4</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zsynchronizowano</translation>
    </message>
    <message>
        <source>no lock</source>
        <translation>brak synchronizacji</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5</source>
        <translation>RSSI %1, SNR %2; w ciągu pięciu minut RSSI %3, SNR %4, brak odbioru przez %5</translation>
    </message>
    <message>
        <source>Choose an FM station to see its signal.</source>
        <translation>Wybierz stację FM, aby zobaczyć jej sygnał.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nie zmierzono</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>Min – · Max –</source>
        <comment>no SNR measured</comment>
        <translation>Min. – · maks. –</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>Sleep in %1 min</source>
        <translation>Wyłączenie za %1 min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>S&amp;leep timer</source>
        <translation>&amp;Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Mute the radio after a while, or quit</source>
        <translation>Wycisz radio po pewnym czasie albo je zakończ</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>W&amp;yłączony</translation>
    </message>
    <message>
        <source>&amp;Quit at the end</source>
        <translation>&amp;Zakończ po upływie czasu</translation>
    </message>
    <message>
        <source>When the sleep timer ends, quit the radio instead of only muting it</source>
        <translation>Po upływie czasu zakończ działanie radia zamiast tylko je wyciszać</translation>
    </message>
    <message>
        <source>S&amp;leep timer (%1 min left)</source>
        <translation>&amp;Wyłącznik czasowy (jeszcze %1 min)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n minuta</numerusform>
            <numerusform>&amp;%n minuty</numerusform>
            <numerusform>&amp;%n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationInfoWindow</name>
    <message>
        <source>Station information</source>
        <translation>Informacje o stacji</translation>
    </message>
    <message>
        <source>Nothing plays.</source>
        <translation>Nic nie gra.</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Multipleks</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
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
        <translation>Identyfikator usługi</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Składnik</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nazwa stacji</translation>
    </message>
    <message>
        <source>PI code</source>
        <translation>Kod PI</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Typ programu</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Komunikaty drogowe</translation>
    </message>
    <message>
        <source>Traffic announcement now</source>
        <translation>Trwa komunikat drogowy</translation>
    </message>
    <message>
        <source>Carries traffic announcements</source>
        <translation>Nadaje komunikaty drogowe</translation>
    </message>
    <message>
        <source>Alternate frequencies</source>
        <translation>Częstotliwości alternatywne</translation>
    </message>
    <message>
        <source>Station&apos;s clock</source>
        <translation>Czas stacji</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>The station list file %1 is larger than %2 MB, so it was not read, nor could it be moved aside: your stations are not saved.</source>
        <translation>Plik listy stacji %1 ma ponad %2 MB, więc nie został odczytany ani nie dało się go odłożyć na bok: Twoje stacje nie są zapisywane.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor moved aside: your stations are not saved.</source>
        <translation>Pliku listy stacji %1 nie udało się odczytać ani odłożyć na bok: Twoje stacje nie są zapisywane.</translation>
    </message>
    <message>
        <source>The station list file is larger than %1 MB, far more than any station list takes, so it was not read; it was kept as %2.</source>
        <translation>Plik listy stacji ma ponad %1 MB, znacznie więcej, niż zajmuje jakakolwiek lista stacji, więc nie został odczytany; zachowano go jako %2.</translation>
    </message>
    <message>
        <source>The station list file could not be read; it was kept as %1.</source>
        <translation>Nie można odczytać pliku listy stacji; zachowano go jako %1.</translation>
    </message>
    <message>
        <source>The station list could not be saved (%1). The list is kept and saved again at the next change.</source>
        <translation>Nie można zapisać listy stacji (%1). Lista zostaje zachowana i zostanie zapisana ponownie przy następnej zmianie.</translation>
    </message>
    <message>
        <source>The station list is saved again.</source>
        <translation>Lista stacji jest znowu zapisywana.</translation>
    </message>
</context>
<context>
    <name>TimerActions</name>
    <message>
        <source>Wake up to a station of the list, once or every day</source>
        <translation>Budzenie stacją z listy, jednorazowo lub codziennie</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>The alarm is off</source>
        <translation>Budzik jest wyłączony</translation>
    </message>
    <message>
        <source>The alarm rings today at %1</source>
        <translation>Budzik zadzwoni dziś o %1</translation>
    </message>
    <message>
        <source>The alarm rings tomorrow at %1</source>
        <translation>Budzik zadzwoni jutro o %1</translation>
    </message>
    <message>
        <source>Alarm cl&amp;ock…</source>
        <translation>&amp;Budzik…</translation>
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
        <translation>Czas</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Pasmo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>How often the station played it, each time within half an hour of the time before; the time is the latest</source>
        <translation>Ile razy stacja to nadała, za każdym razem w ciągu pół godziny od poprzedniego razu; czas to ostatnie nadanie</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Odtworzenia</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Wycisz</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Następna stacja</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>&amp;Poprzednia stacja</translation>
    </message>
    <message>
        <source>&amp;Show window</source>
        <translation>Pokaż &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Hide window</source>
        <translation>Ukryj &amp;okno</translation>
    </message>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio cyfrowe</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszono</translation>
    </message>
</context>
<context>
    <name>TuneFrequencyDialog</name>
    <message>
        <source>Tune to frequency</source>
        <translation>Dostrój częstotliwość</translation>
    </message>
    <message>
        <source>e.g. 98.5</source>
        <translation>np. 98,5</translation>
    </message>
    <message>
        <source>&amp;Tune</source>
        <translation>&amp;Dostrój</translation>
    </message>
    <message>
        <source>&amp;FM frequency (MHz):</source>
        <translation>&amp;Częstotliwość FM (MHz):</translation>
    </message>
    <message>
        <source>87.5 to 108 MHz</source>
        <translation>Od 87,5 do 108 MHz</translation>
    </message>
    <message>
        <source>Tunes %1</source>
        <translation>Dostroi %1</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Velmora DAB/DAB+/FM v0.1</source>
        <translation>Velmora DAB/DAB+/FM v0.1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Radio na komputer do tunera USB Velmora DAB/DAB+/FM: przeszukaj kanały DAB pasma III i pasmo FM, wybierz stację z listy stacji i zobacz jej nazwę, przewijany tekst (DLS), obrazy pokazu slajdów, teksty RDS i sygnał.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The radio is already running; its window comes to the front.</source>
        <translation>Radio już działa; jego okno przechodzi na wierzch.</translation>
    </message>
</context>
<context>
    <name>orbino</name>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio cyfrowe</translation>
    </message>
    <message>
        <source>Current Station:</source>
        <translation>Bieżąca stacja:</translation>
    </message>
    <message>
        <source>Currently playing:</source>
        <translation>Teraz gra:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Programme name:</source>
        <translation>Nazwa stacji:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Komunikaty drogowe</translation>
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
        <translation>Czas:</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Quit the radio</source>
        <translation>Zakończ działanie radia</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>&amp;O programie Velmora</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>O programie Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>Nazwa i wersja programu</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>W&amp;yciszenie</translation>
    </message>
    <message>
        <source>Mute or unmute the tuner</source>
        <translation>Wycisz lub przywróć dźwięk tunera</translation>
    </message>
    <message>
        <source>&amp;Channel list</source>
        <translation>&amp;Lista stacji</translation>
    </message>
    <message>
        <source>Channel list (Ctrl+L)</source>
        <translation>Lista stacji (Ctrl+L)</translation>
    </message>
    <message>
        <source>Show or hide the channel list: scan and choose stations</source>
        <translation>Pokaż lub ukryj listę stacji: wyszukuj i wybieraj stacje</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historia…</translation>
    </message>
    <message>
        <source>History of what played (Ctrl+H)</source>
        <translation>Historia tego, co grało (Ctrl+H)</translation>
    </message>
    <message>
        <source>What played, newest first: copy lines or export them as CSV</source>
        <translation>Co grało, od najnowszych: kopiuj wiersze lub eksportuj je jako CSV</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;DAB page</source>
        <translation>&amp;Strona DAB</translation>
    </message>
    <message>
        <source>Show the DAB page (Ctrl+1)</source>
        <translation>Pokaż stronę DAB (Ctrl+1)</translation>
    </message>
    <message>
        <source>Show the DAB page</source>
        <translation>Pokaż stronę DAB</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>F&amp;M page</source>
        <translation>St&amp;rona FM</translation>
    </message>
    <message>
        <source>Show the FM page (Ctrl+2)</source>
        <translation>Pokaż stronę FM (Ctrl+2)</translation>
    </message>
    <message>
        <source>Show the FM page</source>
        <translation>Pokaż stronę FM</translation>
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
        <translation>O programie Velmora (F1)</translation>
    </message>
    <message>
        <source>&amp;Signal…</source>
        <translation>Sygn&amp;ał…</translation>
    </message>
    <message>
        <source>The signal of the station playing over the last five minutes</source>
        <translation>Sygnał grającej stacji z ostatnich pięciu minut</translation>
    </message>
    <message>
        <source>Station &amp;information…</source>
        <translation>&amp;Informacje o stacji…</translation>
    </message>
    <message>
        <source>What the station playing says about itself</source>
        <translation>Co grająca stacja mówi o sobie</translation>
    </message>
    <message>
        <source>&amp;Tune to frequency…</source>
        <translation>Dostrój &amp;częstotliwość…</translation>
    </message>
    <message>
        <source>Tune an FM frequency</source>
        <translation>Dostrój częstotliwość FM</translation>
    </message>
    <message>
        <source>Tune a DAB &amp;channel…</source>
        <translation>Dostrój &amp;kanał DAB…</translation>
    </message>
    <message>
        <source>List what one DAB channel carries</source>
        <translation>Wyświetl, co nadaje jeden kanał DAB</translation>
    </message>
    <message>
        <source>Step &amp;down 100 kHz</source>
        <translation>100 kHz w &amp;dół</translation>
    </message>
    <message>
        <source>Tune 100 kHz lower</source>
        <translation>Dostrój 100 kHz niżej</translation>
    </message>
    <message>
        <source>Step &amp;up 100 kHz</source>
        <translation>100 kHz w &amp;górę</translation>
    </message>
    <message>
        <source>Tune 100 kHz higher</source>
        <translation>Dostrój 100 kHz wyżej</translation>
    </message>
    <message>
        <source>S&amp;eek down</source>
        <translation>S&amp;zukaj w dół</translation>
    </message>
    <message>
        <source>The next FM station down the band (Escape stops)</source>
        <translation>Następna stacja FM w dół pasma (Escape zatrzymuje)</translation>
    </message>
    <message>
        <source>See&amp;k up</source>
        <translation>Szuka&amp;j w górę</translation>
    </message>
    <message>
        <source>The next FM station up the band (Escape stops)</source>
        <translation>Następna stacja FM w górę pasma (Escape zatrzymuje)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>D&amp;odaj do listy</translation>
    </message>
    <message>
        <source>Keep the frequency playing in the channel list</source>
        <translation>Zachowaj grającą częstotliwość na liście stacji</translation>
    </message>
    <message>
        <source>Stop seeking</source>
        <translation>Zatrzymaj szukanie</translation>
    </message>
    <message>
        <source>Stop the seek where it is</source>
        <translation>Zatrzymaj szukanie w tym miejscu</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>&amp;Następna stacja</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>&amp;Poprzednia stacja</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>&amp;Ulubiona</translation>
    </message>
    <message>
        <source>Record what the tuner delivers into a file, for a bug report</source>
        <translation>Nagraj do pliku to, co dostarcza tuner, na potrzeby zgłoszenia błędu</translation>
    </message>
    <message>
        <source>Traffic announcement</source>
        <translation>Komunikat drogowy</translation>
    </message>
    <message>
        <source>Record a capture</source>
        <translation>Zapisz dane tunera</translation>
    </message>
    <message>
        <source>Captures (*.jsonl.gz *.jsonl);;All files (*)</source>
        <translation>Zapisy danych tunera (*.jsonl.gz *.jsonl);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Recording a capture: %1</source>
        <translation>Zapisywanie danych tunera: %1</translation>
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
        <translation>Sygnał: %1%</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Brak sygnału</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Dostrajanie…</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Now playing text</source>
        <translation>Tekst tego, co teraz gra</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nazwa stacji</translation>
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
        <translation>Wykonawca i tytuł</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Typ programu</translation>
    </message>
    <message>
        <source>Station time</source>
        <translation>Czas stacji</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>Tune a DAB channel</source>
        <translation>Dostrój kanał DAB</translation>
    </message>
    <message>
        <source>The ensemble on this channel and its services go into the channel list:</source>
        <translation>Multipleks z tego kanału i jego stacje trafią na listę stacji:</translation>
    </message>
    <message>
        <source>Mute (M or %1)</source>
        <translation>Wycisz (M lub %1)</translation>
    </message>
    <message>
        <source>Start &amp;recording the tuner&apos;s data…</source>
        <translation>Zapisuj dane &amp;tunera…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>“%1” added to the channel list</source>
        <translation>Dodano „%1” do listy stacji</translation>
    </message>
    <message>
        <source>Stop &amp;recording the tuner&apos;s data</source>
        <translation>Zatrzymaj zapis danych &amp;tunera</translation>
    </message>
    <message>
        <source>The next DAB service of the list</source>
        <translation>Następna stacja DAB z listy</translation>
    </message>
    <message>
        <source>The previous DAB service of the list</source>
        <translation>Poprzednia stacja DAB z listy</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Brak odbioru</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nie zmierzono</translation>
    </message>
</context>
<context>
    <name>scanwindow</name>
    <message>
        <source>Radio Channels</source>
        <translation>Lista stacji</translation>
    </message>
    <message>
        <source>Order of the stations</source>
        <translation>Kolejność stacji</translation>
    </message>
    <message>
        <source>As scanned</source>
        <translation>Jak znaleziono</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Według nazwy</translation>
    </message>
    <message>
        <source>By frequency</source>
        <translation>Według częstotliwości</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Dostrój</translation>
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
        <translation>Wyszukaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Star the station: favourites are listed first (Ctrl+D)</source>
        <translation>Oznacz stację: ulubione są na początku listy (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Ulubiona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>DAB page</source>
        <translation>Strona DAB</translation>
    </message>
    <message>
        <source>FM page</source>
        <translation>Strona FM</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Scanning..</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stopping..</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Tuner service not running</source>
        <translation>Usługa tunera nie działa</translation>
    </message>
    <message>
        <source>No tuner connected</source>
        <translation>Nie podłączono tunera</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 z %3)</translation>
    </message>
    <message>
        <source>Find a station (%1)</source>
        <translation>Znajdź (%1)</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>Usunięto „%1”</translation>
    </message>
    <message>
        <source>Deleted “%1” — %2 brings it back</source>
        <translation>Usunięto „%1” — %2 przywraca</translation>
    </message>
</context>
</TS>
