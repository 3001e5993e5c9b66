<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Point %1: %2 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Measured %1 °C</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Measured temperature, point %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>At most 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>America</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantic</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indian Ocean</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacific</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Set the date and time</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>This date does not exist</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Network time: on</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Network time: off</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Time zone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Time zone: choose the region</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Total counter</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisation type</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Steriliser</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scanner data</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-hour clock</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Second language</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Third language</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Imperial units (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Voice output</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Log user out after</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP record</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 of 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP server, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP record contains</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisation type</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Steriliser</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scanner data</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Reading set point</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Heating to %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Cooling to %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Ready, set %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Lever closed</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Lever open</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealing time</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>No seal yet</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Last seal: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Sealing temperature</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Sealing</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Time reached, open the lever</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Changing the temperature</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>New set point: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Piece count reached</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Scanned</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Tests due</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Seal check</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Ink test</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Lever switch defective</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Sealing time not kept</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Contact force out of limits</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperature out of tolerance</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Lever open, but force on the jaws. Heating off.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Contact force %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperature %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Jaws closed too long. Open the lever.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Jaws opened too early.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Jaws opened too late.</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Test now</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Units: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Units: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerance: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: off</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperature tolerance</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Screen saver after</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Test seal</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Label printer</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Device settings</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Piece counter</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Total counter</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisation type</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Steriliser</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scanner data</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Label printer</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Test print</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI label</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>every second sealing</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>every sealing</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Character width</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Bar width</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Printer ready</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>No printer</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Number of labels</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Place %1 prints</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Not logged in</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Seal check</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Ink test</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>in tolerance</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>out of tolerance</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealing time</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Sealing</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Close the lever</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Test seal good</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Is the test pouch good?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Not good</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Test seal failed</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Lock the machine?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Second bad test pouch in a row.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Contact force %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperature %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Jaws closed too long. Open the lever.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Jaws opened too early.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Jaws opened too late.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Enter the serial number</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
</TS>
