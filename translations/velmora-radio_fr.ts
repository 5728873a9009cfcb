<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AlarmClock</name>
    <message>
        <source>The alarm at %1 was missed; it rings again tomorrow</source>
        <translation>Le réveil de %1 a été manqué&#xa0;; il sonnera de nouveau demain</translation>
    </message>
    <message>
        <source>The alarm at %1 was missed</source>
        <translation>Le réveil de %1 a été manqué</translation>
    </message>
    <message>
        <source>Alarm at %1: its station is no longer in the list</source>
        <translation>Réveil de %1&#xa0;: sa station n&apos;est plus dans la liste</translation>
    </message>
    <message>
        <source>Alarm at %1: %2</source>
        <translation>Réveil de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>&amp;Wake me with the radio</source>
        <translation>Me &amp;réveiller avec la radio</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>&amp;Tous les jours</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>Scan for stations first: the alarm plays a station of the list</source>
        <translation>Recherchez d&apos;abord des stations&#xa0;: le réveil joue une station de la liste</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>Le réveil est désactivé.</translation>
    </message>
    <message>
        <source>It rings today at %1.</source>
        <translation>Il sonnera aujourd&apos;hui à %1.</translation>
    </message>
    <message>
        <source>It rings tomorrow at %1.</source>
        <translation>Il sonnera demain à %1.</translation>
    </message>
</context>
<context>
    <name>CaptureReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB: too large for a capture</source>
        <translation>%1 dépasse %2&#xa0;Mo&#xa0;: trop grand pour une capture</translation>
    </message>
    <message>
        <source>%1: the compressed data ends early (the file is cut short)</source>
        <translation>%1&#xa0;: les données compressées se terminent trop tôt (le fichier est tronqué)</translation>
    </message>
    <message>
        <source>the capture holds more than %1 MB: too large</source>
        <translation>la capture dépasse %1&#xa0;Mo&#xa0;: trop grande</translation>
    </message>
    <message>
        <source>capture line %1: %2</source>
        <translation>capture, ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the capture is empty (it needs the line naming its format)</source>
        <translation>la capture est vide (il lui faut la ligne qui indique son format)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>the line is cut short (the capture ends before its end of line)</source>
        <translation>la ligne est tronquée (la capture se termine avant sa fin de ligne)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>not a %1 file (no &quot;format&quot;:&quot;%1&quot;)</source>
        <translation>ce n&apos;est pas un fichier %1 (pas de &quot;format&quot;:&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known (this reader knows version %2)</source>
        <translation>la version %1 est inconnue (ce lecteur connaît la version %2)</translation>
    </message>
    <message>
        <source>&quot;t&quot; is %1, before the %2 of the line above</source>
        <translation>&quot;t&quot; vaut %1, avant le %2 de la ligne précédente</translation>
    </message>
</context>
<context>
    <name>CaptureWriter</name>
    <message>
        <source>the file could not be created</source>
        <translation>le fichier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the file could not be completed</source>
        <translation>le fichier n’a pas pu être terminé</translation>
    </message>
</context>
<context>
    <name>CloseShortcuts</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DabService</name>
    <message>
        <source>DAB Data</source>
        <translation>Données DAB</translation>
    </message>
</context>
<context>
    <name>EventLine</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>n&apos;est pas un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>is not hex</source>
        <translation>n&apos;est pas hexadécimal</translation>
    </message>
    <message>
        <source>holds more than %1 bytes</source>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; manque</translation>
    </message>
</context>
<context>
    <name>FrequencyInput</name>
    <message>
        <source>Type a frequency in MHz, such as 98.5.</source>
        <translation>Saisissez une fréquence en MHz, par exemple 98,5.</translation>
    </message>
    <message>
        <source>FM stations lie on steps of 50 kHz, such as 98.55 MHz.</source>
        <translation>Les stations FM sont espacées de 50 kHz, par exemple 98,55 MHz.</translation>
    </message>
    <message>
        <source>FM goes from 87.5 to 108 MHz.</source>
        <translation>La bande FM va de 87,5 à 108 MHz.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History – Velmora</source>
        <translation>Historique – Velmora</translation>
    </message>
    <message>
        <source>What played, newest first</source>
        <translation>Ce qui a été diffusé, le plus récent en premier</translation>
    </message>
    <message>
        <source>Nothing has played yet. What your stations play is listed here, newest first: artist and title where the station sends them, otherwise its text once it has stood a few seconds.</source>
        <translation>Rien n&apos;a encore été diffusé. Ce que vos stations diffusent s&apos;affiche ici, le plus récent en premier&#xa0;: l&apos;artiste et le titre lorsque la station les transmet, sinon son texte une fois affiché quelques secondes.</translation>
    </message>
    <message>
        <source>Copy the selected lines (Ctrl+C)</source>
        <translation>Copier les lignes sélectionnées (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save the whole history as a CSV file for a spreadsheet</source>
        <translation>Enregistrer tout l&apos;historique dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Exporter l&apos;historique en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>%n titre exporté vers %1.</numerusform>
            <numerusform>%n titres exportés vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepPlayingInTray</name>
    <message>
        <source>&amp;Keep playing in the tray when closed</source>
        <translation>Continuer dans la zone de &amp;notification à la fermeture</translation>
    </message>
    <message>
        <source>Closing the window leaves the radio playing; its icon in the tray brings the window back</source>
        <translation>Fermer la fenêtre laisse la radio jouer&#xa0;; son icône dans la zone de notification fait revenir la fenêtre</translation>
    </message>
    <message>
        <source>This desktop has no system tray</source>
        <translation>Ce bureau n&apos;a pas de zone de notification</translation>
    </message>
    <message>
        <source>The radio plays on</source>
        <translation>La radio continue de jouer</translation>
    </message>
    <message>
        <source>The radio keeps playing in the tray. Click its icon to bring the window back; Quit in its menu ends the radio.</source>
        <translation>La radio continue de jouer dans la zone de notification. Cliquez sur son icône pour faire revenir la fenêtre&#xa0;; «&#xa0;Quitter&#xa0;» dans son menu arrête la radio.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Enregistrer l&apos;image sous…</translation>
    </message>
    <message>
        <source>Save the slideshow picture (%1)</source>
        <translation>Enregistrer l&apos;image du diaporama (%1)</translation>
    </message>
    <message>
        <source>Save the slideshow picture shown, as the station sent it</source>
        <translation>Enregistrer l&apos;image du diaporama affichée, telle que la station l&apos;a envoyée</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Pictures (*.%1)</source>
        <translation>Images (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Seeking %1</source>
        <translation>Recherche %1</translation>
    </message>
    <message>
        <source>Seeking…</source>
        <translation>Recherche de station…</translation>
    </message>
    <message>
        <source>Scanning %1…</source>
        <translation>Recherche sur %1…</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Aucun service tuner</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Aucun tuner</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Aucune écoute</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>%1: seeking</source>
        <translation>%1&#xa0;: recherche d&apos;une station</translation>
    </message>
    <message>
        <source>%1: scanning</source>
        <translation>%1&#xa0;: recherche des stations</translation>
    </message>
    <message>
        <source>This tuner receives FM only</source>
        <translation>Ce tuner ne reçoit que la FM</translation>
    </message>
</context>
<context>
    <name>ProgrammeType</name>
    <message>
        <source>No programme type</source>
        <translation>Aucun type de programme</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Current Affairs</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Fiction</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Sciences</translation>
    </message>
    <message>
        <source>Varied</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Pop Music</source>
        <translation>Musique pop</translation>
    </message>
    <message>
        <source>Rock Music</source>
        <translation>Musique rock</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Variétés</translation>
    </message>
    <message>
        <source>Light Classical</source>
        <translation>Classique léger</translation>
    </message>
    <message>
        <source>Serious Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Other Music</source>
        <translation>Autres musiques</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Économie</translation>
    </message>
    <message>
        <source>Children&apos;s Programmes</source>
        <translation>Jeunesse</translation>
    </message>
    <message>
        <source>Social Affairs</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Phone-In</source>
        <translation>Ligne ouverte</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Leisure</source>
        <translation>Loisirs</translation>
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
        <translation>Musique nationale</translation>
    </message>
    <message>
        <source>Oldies Music</source>
        <translation>Rétro</translation>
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
        <translation>Test d&apos;alerte</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Débats</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Classic Rock</source>
        <translation>Rock classique</translation>
    </message>
    <message>
        <source>Adult Hits</source>
        <translation>Succès adultes</translation>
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
        <translation>Rétro</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Musique douce</translation>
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
        <translation>Classique</translation>
    </message>
    <message>
        <source>Rhythm and Blues</source>
        <translation>Rhythm and blues</translation>
    </message>
    <message>
        <source>Soft Rhythm and Blues</source>
        <translation>Rhythm and blues doux</translation>
    </message>
    <message>
        <source>Foreign Language</source>
        <translation>Langues étrangères</translation>
    </message>
    <message>
        <source>Religious Music</source>
        <translation>Musique religieuse</translation>
    </message>
    <message>
        <source>Religious Talk</source>
        <translation>Émissions religieuses</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Animateur vedette</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Radio publique</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Radio universitaire</translation>
    </message>
    <message>
        <source>Spanish Talk</source>
        <translation>Émissions en espagnol</translation>
    </message>
    <message>
        <source>Spanish Music</source>
        <translation>Musique espagnole</translation>
    </message>
    <message>
        <source>Hip Hop</source>
        <translation>Hip-hop</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Test d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Urgence</translation>
    </message>
</context>
<context>
    <name>ProgrammeTypeMenu</name>
    <message>
        <source>Programme t&amp;ypes</source>
        <translation>T&amp;ypes de programme</translation>
    </message>
    <message>
        <source>Which names the programme types of FM stations go by</source>
        <translation>Les noms sous lesquels apparaissent les types de programme des stations FM</translation>
    </message>
    <message>
        <source>&amp;Europe</source>
        <translation>&amp;Europe</translation>
    </message>
    <message>
        <source>The programme types of RDS, as stations in Europe send them</source>
        <translation>Les types de programme RDS, tels que les envoient les stations d&apos;Europe</translation>
    </message>
    <message>
        <source>&amp;North America</source>
        <translation>Amérique du &amp;Nord</translation>
    </message>
    <message>
        <source>The programme types of RBDS, as stations in the USA and Canada send them</source>
        <translation>Les types de programme RBDS, tels que les envoient les stations des États-Unis et du Canada</translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message>
        <source>Waiting for the tuner to play %1</source>
        <translation>En attente du tuner pour écouter %1</translation>
    </message>
    <message>
        <source>The title history could not be read; it was kept as %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;; il a été conservé sous %1</translation>
    </message>
    <message>
        <source>Tuner service found</source>
        <translation>Service tuner trouvé</translation>
    </message>
    <message>
        <source>No station found</source>
        <translation>Aucune station trouvée</translation>
    </message>
    <message>
        <source>Nothing received on %1</source>
        <translation>Rien reçu sur %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %2, %n station</numerusform>
            <numerusform>%1&#xa0;: %2, %n stations</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not record a capture to %1: this radio cannot record</source>
        <translation>Impossible d&apos;enregistrer une capture dans %1&#xa0;: cette radio ne sait pas enregistrer</translation>
    </message>
    <message>
        <source>Could not record a capture to %1: %2</source>
        <translation>Impossible d&apos;enregistrer une capture dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Capture saved to %1 (%2)</source>
        <translation>Capture enregistrée dans %1 (%2)</translation>
    </message>
    <message>
        <source>The capture %1 could not be written whole: %2</source>
        <translation>La capture %1 n&apos;a pas pu être écrite entièrement&#xa0;: %2</translation>
    </message>
    <message>
        <source>Seek stopped</source>
        <translation>Recherche arrêtée</translation>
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
        <translation>Favoris</translation>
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
        <translation>Station</translation>
    </message>
</context>
<context>
    <name>ServiceHint</name>
    <message>
        <source>Tuner service not running: start it with ./run.sh</source>
        <translation>Le service tuner ne fonctionne pas&#xa0;: lancez-le avec ./run.sh</translation>
    </message>
    <message>
        <source>Tuner service not running: start the tuner maker&apos;s driver service</source>
        <translation>Le service tuner ne fonctionne pas&#xa0;: lancez le service pilote du fabricant du tuner</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours with systemctl --user start %1</source>
        <translation>Le service tuner ne fonctionne pas&#xa0;: lancez le nôtre avec systemctl --user start %1</translation>
    </message>
    <message>
        <source>Tuner service not running: start ours, %1</source>
        <translation>Le service tuner ne fonctionne pas&#xa0;: lancez le nôtre, %1</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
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
        <translation>Qualité FIC (%)</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Non reçu</translation>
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
        <translation>Signal des cinq dernières minutes</translation>
    </message>
    <message>
        <source>%1 dBµV</source>
        <translation>%1 dBµV</translation>
    </message>
    <message>
        <source>No tuner service</source>
        <translation>Aucun service tuner</translation>
    </message>
    <message>
        <source>The signal is shown while a station plays.</source>
        <translation>Le signal s&apos;affiche pendant l&apos;écoute d&apos;une station.</translation>
    </message>
    <message>
        <source>No tuner</source>
        <translation>Aucun tuner</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>The signal is shown again when the scan has ended.</source>
        <translation>Le signal s&apos;affichera de nouveau à la fin de la recherche.</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Aucune écoute</translation>
    </message>
    <message>
        <source>Choose a station to see its signal.</source>
        <translation>Choisissez une station pour voir son signal.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Réglage…</translation>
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
        <translation>de %1 à %2 dBµV</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>de %1 à %2 dB</translation>
    </message>
    <message>
        <source>RSSI: %1</source>
        <translation>RSSI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Over five minutes: %1</source>
        <translation>Sur cinq minutes&#xa0;: %1</translation>
    </message>
    <message>
        <source>SNR: %1</source>
        <translation>SNR&#xa0;: %1</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4</source>
        <translation>RSSI %1, SNR %2&#xa0;; sur cinq minutes RSSI %3, SNR %4</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>No lock</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>de %1 à %2&#xa0;%</translation>
    </message>
    <message>
        <source>no lock for %1</source>
        <translation>non synchronisé pendant %1</translation>
    </message>
    <message>
        <source>locked throughout</source>
        <translation>synchronisé en permanence</translation>
    </message>
    <message>
        <source>FIC quality</source>
        <translation>Qualité FIC</translation>
    </message>
    <message>
        <source>Min %1 % · Max %2 %</source>
        <translation>Min %1&#xa0;% · Max %2&#xa0;%</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>No lock for %1</source>
        <translation>Non synchronisé pendant %1</translation>
    </message>
    <message>
        <source>Locked throughout</source>
        <translation>Synchronisé en permanence</translation>
    </message>
    <message>
        <source>FIC quality: %1</source>
        <translation>Qualité FIC&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>FIC quality %1, %2; over five minutes %3, %4</source>
        <translation>Qualité FIC %1, %2&#xa0;; sur cinq minutes %3, %4</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>synchronisé</translation>
    </message>
    <message>
        <source>no lock</source>
        <translation>non synchronisé</translation>
    </message>
    <message>
        <source>RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5</source>
        <translation>RSSI %1, SNR %2&#xa0;; sur cinq minutes RSSI %3, SNR %4, non reçu pendant %5</translation>
    </message>
    <message>
        <source>Choose an FM station to see its signal.</source>
        <translation>Choisissez une station FM pour voir son signal.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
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
        <translation>Arrêt dans %1 min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>S&amp;leep timer</source>
        <translation>&amp;Minuterie d&apos;arrêt</translation>
    </message>
    <message>
        <source>Mute the radio after a while, or quit</source>
        <translation>Couper le son de la radio après un moment, ou la quitter</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivée</translation>
    </message>
    <message>
        <source>&amp;Quit at the end</source>
        <translation>&amp;Quitter à la fin</translation>
    </message>
    <message>
        <source>When the sleep timer ends, quit the radio instead of only muting it</source>
        <translation>À la fin de la minuterie, quitter la radio au lieu de seulement couper le son</translation>
    </message>
    <message>
        <source>S&amp;leep timer (%1 min left)</source>
        <translation>&amp;Minuterie d&apos;arrêt (encore %1&#xa0;min)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n minute</numerusform>
            <numerusform>&amp;%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationInfoWindow</name>
    <message>
        <source>Station information</source>
        <translation>Informations sur la station</translation>
    </message>
    <message>
        <source>Nothing plays.</source>
        <translation>Aucune station n&apos;est à l&apos;écoute.</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>Identifiant du service</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composante</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>PI code</source>
        <translation>Code PI</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Type de programme</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Infos trafic</translation>
    </message>
    <message>
        <source>Traffic announcement now</source>
        <translation>Infos trafic en cours</translation>
    </message>
    <message>
        <source>Carries traffic announcements</source>
        <translation>Diffuse des infos trafic</translation>
    </message>
    <message>
        <source>Alternate frequencies</source>
        <translation>Fréquences alternatives</translation>
    </message>
    <message>
        <source>Station&apos;s clock</source>
        <translation>Heure de la station</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>The station list file %1 is larger than %2 MB, so it was not read, nor could it be moved aside: your stations are not saved.</source>
        <translation>Le fichier de la liste des stations %1 dépasse %2&#xa0;Mo&#xa0;: il n&apos;a donc pas été lu et n&apos;a pas pu être mis de côté&#xa0;: vos stations ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor moved aside: your stations are not saved.</source>
        <translation>Le fichier de la liste des stations %1 n&apos;a pu être ni lu ni mis de côté&#xa0;: vos stations ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The station list file is larger than %1 MB, far more than any station list takes, so it was not read; it was kept as %2.</source>
        <translation>Le fichier de la liste des stations dépasse %1&#xa0;Mo, bien plus qu&apos;aucune liste de stations n&apos;en occupe&#xa0;; il n&apos;a donc pas été lu et a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The station list file could not be read; it was kept as %1.</source>
        <translation>Le fichier de la liste des stations n&apos;a pas pu être lu&#xa0;; il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The station list could not be saved (%1). The list is kept and saved again at the next change.</source>
        <translation>La liste des stations n&apos;a pas pu être enregistrée (%1). Elle est conservée et sera de nouveau enregistrée à la prochaine modification.</translation>
    </message>
    <message>
        <source>The station list is saved again.</source>
        <translation>La liste des stations est de nouveau enregistrée.</translation>
    </message>
</context>
<context>
    <name>TimerActions</name>
    <message>
        <source>Wake up to a station of the list, once or every day</source>
        <translation>Se réveiller avec une station de la liste, une fois ou tous les jours</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie d&apos;arrêt</translation>
    </message>
    <message>
        <source>The alarm is off</source>
        <translation>Le réveil est désactivé</translation>
    </message>
    <message>
        <source>The alarm rings today at %1</source>
        <translation>Le réveil sonnera aujourd&apos;hui à %1</translation>
    </message>
    <message>
        <source>The alarm rings tomorrow at %1</source>
        <translation>Le réveil sonnera demain à %1</translation>
    </message>
    <message>
        <source>Alarm cl&amp;ock…</source>
        <translation>Ré&amp;veil…</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>How often the station played it, each time within half an hour of the time before; the time is the latest</source>
        <translation>Combien de fois la station l’a diffusé, chaque fois dans la demi-heure suivant la précédente&#xa0;; l’heure est la plus récente</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Diffusions</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Couper le son</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>Station &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>Station &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Show window</source>
        <translation>&amp;Afficher la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Hide window</source>
        <translation>&amp;Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio numérique</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Son coupé</translation>
    </message>
</context>
<context>
    <name>TuneFrequencyDialog</name>
    <message>
        <source>Tune to frequency</source>
        <translation>Régler une fréquence</translation>
    </message>
    <message>
        <source>e.g. 98.5</source>
        <translation>p. ex. 98,5</translation>
    </message>
    <message>
        <source>&amp;Tune</source>
        <translation>&amp;Régler</translation>
    </message>
    <message>
        <source>&amp;FM frequency (MHz):</source>
        <translation>&amp;Fréquence FM (MHz)&#xa0;:</translation>
    </message>
    <message>
        <source>87.5 to 108 MHz</source>
        <translation>De 87,5 à 108 MHz</translation>
    </message>
    <message>
        <source>Tunes %1</source>
        <translation>Règle %1</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Velmora DAB/DAB+/FM v0.1</source>
        <translation>Velmora DAB/DAB+/FM v0.1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Une radio de bureau pour le tuner USB Velmora DAB/DAB+/FM&#xa0;: recherchez les canaux DAB de la bande III et la bande FM, choisissez une station dans la liste des stations et voyez son nom, son texte défilant (DLS), les images du diaporama, les textes RDS et le signal.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The radio is already running; its window comes to the front.</source>
        <translation>La radio est déjà lancée&#xa0;; sa fenêtre passe au premier plan.</translation>
    </message>
</context>
<context>
    <name>orbino</name>
    <message>
        <source>Velmora Digital Radio</source>
        <translation>Velmora Radio numérique</translation>
    </message>
    <message>
        <source>Current Station:</source>
        <translation>Station actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Currently playing:</source>
        <translation>En ce moment&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Programme name:</source>
        <translation>Nom de la station&#xa0;:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Infos trafic</translation>
    </message>
    <message>
        <source>Radio text:</source>
        <translation>Radiotexte&#xa0;:</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI&#xa0;:</translation>
    </message>
    <message>
        <source>SNR:</source>
        <translation>SNR&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the radio</source>
        <translation>Quitter la radio</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>À &amp;propos de Velmora</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>Nom et version du programme</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Couper le son</translation>
    </message>
    <message>
        <source>Mute or unmute the tuner</source>
        <translation>Couper ou rétablir le son du tuner</translation>
    </message>
    <message>
        <source>&amp;Channel list</source>
        <translation>&amp;Liste des stations</translation>
    </message>
    <message>
        <source>Channel list (Ctrl+L)</source>
        <translation>Liste des stations (Ctrl+L)</translation>
    </message>
    <message>
        <source>Show or hide the channel list: scan and choose stations</source>
        <translation>Afficher ou masquer la liste des stations&#xa0;: rechercher et choisir des stations</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>History of what played (Ctrl+H)</source>
        <translation>Historique de ce qui a été diffusé (Ctrl+H)</translation>
    </message>
    <message>
        <source>What played, newest first: copy lines or export them as CSV</source>
        <translation>Ce qui a été diffusé, le plus récent en premier&#xa0;: copier des lignes ou les exporter en CSV</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;DAB page</source>
        <translation>&amp;Page DAB</translation>
    </message>
    <message>
        <source>Show the DAB page (Ctrl+1)</source>
        <translation>Afficher la page DAB (Ctrl+1)</translation>
    </message>
    <message>
        <source>Show the DAB page</source>
        <translation>Afficher la page DAB</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>F&amp;M page</source>
        <translation>Pa&amp;ge FM</translation>
    </message>
    <message>
        <source>Show the FM page (Ctrl+2)</source>
        <translation>Afficher la page FM (Ctrl+2)</translation>
    </message>
    <message>
        <source>Show the FM page</source>
        <translation>Afficher la page FM</translation>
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
        <translation>À propos de Velmora (F1)</translation>
    </message>
    <message>
        <source>&amp;Signal…</source>
        <translation>&amp;Signal…</translation>
    </message>
    <message>
        <source>The signal of the station playing over the last five minutes</source>
        <translation>Le signal de la station à l&apos;écoute sur les cinq dernières minutes</translation>
    </message>
    <message>
        <source>Station &amp;information…</source>
        <translation>&amp;Informations sur la station…</translation>
    </message>
    <message>
        <source>What the station playing says about itself</source>
        <translation>Ce que la station à l&apos;écoute dit d&apos;elle-même</translation>
    </message>
    <message>
        <source>&amp;Tune to frequency…</source>
        <translation>Régler une &amp;fréquence…</translation>
    </message>
    <message>
        <source>Tune an FM frequency</source>
        <translation>Régler une fréquence FM</translation>
    </message>
    <message>
        <source>Tune a DAB &amp;channel…</source>
        <translation>Régler un ca&amp;nal DAB…</translation>
    </message>
    <message>
        <source>List what one DAB channel carries</source>
        <translation>Lister ce que diffuse un canal DAB</translation>
    </message>
    <message>
        <source>Step &amp;down 100 kHz</source>
        <translation>&amp;Diminuer de 100 kHz</translation>
    </message>
    <message>
        <source>Tune 100 kHz lower</source>
        <translation>Régler 100 kHz plus bas</translation>
    </message>
    <message>
        <source>Step &amp;up 100 kHz</source>
        <translation>&amp;Augmenter de 100 kHz</translation>
    </message>
    <message>
        <source>Tune 100 kHz higher</source>
        <translation>Régler 100 kHz plus haut</translation>
    </message>
    <message>
        <source>S&amp;eek down</source>
        <translation>Rechercher vers le &amp;bas</translation>
    </message>
    <message>
        <source>The next FM station down the band (Escape stops)</source>
        <translation>La station FM suivante vers le bas de la bande (Échap arrête)</translation>
    </message>
    <message>
        <source>See&amp;k up</source>
        <translation>&amp;Rechercher vers le haut</translation>
    </message>
    <message>
        <source>The next FM station up the band (Escape stops)</source>
        <translation>La station FM suivante vers le haut de la bande (Échap arrête)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>A&amp;jouter à la liste</translation>
    </message>
    <message>
        <source>Keep the frequency playing in the channel list</source>
        <translation>Garder la fréquence à l&apos;écoute dans la liste des stations</translation>
    </message>
    <message>
        <source>Stop seeking</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Stop the seek where it is</source>
        <translation>Arrêter la recherche là où elle en est</translation>
    </message>
    <message>
        <source>&amp;Next station</source>
        <translation>Station s&amp;uivante</translation>
    </message>
    <message>
        <source>&amp;Previous station</source>
        <translation>S&amp;tation précédente</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>Fav&amp;ori</translation>
    </message>
    <message>
        <source>Record what the tuner delivers into a file, for a bug report</source>
        <translation>Enregistrer dans un fichier ce que livre le tuner, pour un rapport de bogue</translation>
    </message>
    <message>
        <source>Traffic announcement</source>
        <translation>Infos trafic</translation>
    </message>
    <message>
        <source>Record a capture</source>
        <translation>Enregistrer une capture</translation>
    </message>
    <message>
        <source>Captures (*.jsonl.gz *.jsonl);;All files (*)</source>
        <translation>Captures (*.jsonl.gz *.jsonl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Recording a capture: %1</source>
        <translation>Enregistrement de la capture&#xa0;: %1</translation>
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
        <translation>Signal&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Aucun signal</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Réglage…</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Now playing text</source>
        <translation>Texte de l&apos;émission en cours</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Programme name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Radio text</source>
        <translation>Radiotexte</translation>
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
        <translation>Artiste et titre</translation>
    </message>
    <message>
        <source>Programme type</source>
        <translation>Type de programme</translation>
    </message>
    <message>
        <source>Station time</source>
        <translation>Heure de la station</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>Tune a DAB channel</source>
        <translation>Régler un canal DAB</translation>
    </message>
    <message>
        <source>The ensemble on this channel and its services go into the channel list:</source>
        <translation>Le multiplex de ce canal et ses stations sont ajoutés à la liste des stations&#xa0;:</translation>
    </message>
    <message>
        <source>Mute (M or %1)</source>
        <translation>Couper le son (M ou %1)</translation>
    </message>
    <message>
        <source>Start &amp;recording the tuner&apos;s data…</source>
        <translation>&amp;Enregistrer les données du tuner…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>“%1” added to the channel list</source>
        <translation>« %1 » ajouté à la liste des stations</translation>
    </message>
    <message>
        <source>Stop &amp;recording the tuner&apos;s data</source>
        <translation>Arrêter l&apos;&amp;enregistrement des données du tuner</translation>
    </message>
    <message>
        <source>The next DAB service of the list</source>
        <translation>La station DAB suivante de la liste</translation>
    </message>
    <message>
        <source>The previous DAB service of the list</source>
        <translation>La station DAB précédente de la liste</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Rien reçu</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no SNR measured</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
</context>
<context>
    <name>scanwindow</name>
    <message>
        <source>Radio Channels</source>
        <translation>Liste des stations</translation>
    </message>
    <message>
        <source>Order of the stations</source>
        <translation>Ordre des stations</translation>
    </message>
    <message>
        <source>As scanned</source>
        <translation>Comme trouvées</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By frequency</source>
        <translation>Par fréquence</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Écouter</translation>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Star the station: favourites are listed first (Ctrl+D)</source>
        <translation>Marquer la station&#xa0;: les favoris sont en tête de liste (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>DAB page</source>
        <translation>Page DAB</translation>
    </message>
    <message>
        <source>FM page</source>
        <translation>Page FM</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scanning..</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stopping..</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Tuner service not running</source>
        <translation>Le service tuner ne fonctionne pas</translation>
    </message>
    <message>
        <source>No tuner connected</source>
        <translation>Aucun tuner connecté</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Find a station (%1)</source>
        <translation>Chercher (%1)</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>« %1 » supprimé</translation>
    </message>
    <message>
        <source>Deleted “%1” — %2 brings it back</source>
        <translation>« %1 » supprimé — %2 le rétablit</translation>
    </message>
</context>
</TS>
