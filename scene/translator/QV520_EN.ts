<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Looking for OEM data</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM data installed</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>No OEM data on the stick</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Factory pictures restored</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM branding active</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Factory branding</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding and display</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Load OEM data</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Reset OEM data</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Splash pictures taken from the stick</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>No splash pictures on the stick</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Restart the device?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>The device restarts at once.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
</context>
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
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>First start</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Maintenance interval</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Printer adjustment</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Time server</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB stick</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding and display</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>First start at the next power-on?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Users, lists, log and settings are deleted at the next start.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Reading the fault memory</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Fault memory not read</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown fault</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>No fault stored</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Fault: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Serial number: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Change serial number</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominal °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Measured °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Written. The controller does not report the table back.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Write only: the controller does not report the table back.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Printer type</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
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
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Device locked</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>The test seals were not in order.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Only the service can unlock the device.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Unlock</translation>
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
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Shelf life</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Days (1 to 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Months (1 to 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Expiry date: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Batches</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisers</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>References</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>The list is empty</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Delete all entries?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Log in for the tests</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Input lock</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>User list</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory defaults</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Unlock the device</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Switch monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Wrong code</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Administrators only</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Show code</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>Anmelden</source>
        <translation>Log in</translation>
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
        <source>Packung und Zähler</source>
        <translation>Pack and counter</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Data for the pack</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Shelf life</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Piece counter</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Operating data</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory defaults</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Reset to factory defaults?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Users, lists, log and settings are deleted. The device then restarts.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Input lock: on</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Input lock: off</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Test intervals</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Batches</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisers</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE data</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>References</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Trace log</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Setup</translation>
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
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Display off</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Display on</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI splash</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitor switching not available</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Invalid mask</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Invalid gateway</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Invalid path (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Enter user and password</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Into boot line</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Share mounted</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Share not mounted</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Applies from the next start</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>saved, not shown</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Account saved for %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Write the address into the boot line?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>The address %1 is fixed. The device then restarts.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Operating data</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Total piece count</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Current piece count</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Set temperature</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealing time</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware version</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ethylene oxide</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Hydrogen peroxide</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyde</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Irradiation</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Data for the pack</translation>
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
        <source>Sterilisator</source>
        <translation>Steriliser</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisation type</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Scanner data as</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>The list is empty.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Quantity per pack</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Piece counter: count</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Piece counter: target</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Count up</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Count down</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: on</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: off</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Restart: on</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Restart: off</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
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
        <source>Barcode</source>
        <translation>Barcode</translation>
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
    <message>
        <source>Angemeldet</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Logged out</translation>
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
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>weekly</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>monthly</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Last: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Never tested</translation>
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
        <source>Prüfintervalle</source>
        <translation>Test intervals</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Checking the ntp package</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp package not installed</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Removing the ntp package</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp package removed</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp package not checked</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Time server</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Network time: unknown</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Network time: on</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Network time: off</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Poll min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Trace log</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>To stick</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>The trace log is empty</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Trace log saved</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>The trace log is on the USB stick.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>The trace log could not be copied to the USB stick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Delete the trace log?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>All %1 entries will be deleted.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>New software on the stick</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>No new software found</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Updating, do not switch off</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Finished. The device restarts.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Update failed. The software was not replaced.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Plug in a stick with the Upgrade folder</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Settings exported to the stick</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Export failed: copy to the stick failed</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>No USB stick found</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Imported. The device restarts.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import failed: copy from the stick failed</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>No backup on the stick</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Back up or restore settings and lists</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Service access found</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partner access found</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>No access on the stick</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Stick not searched for access</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB stick</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Stick plugged in</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>No stick</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Search for access</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Import the settings from the stick?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>The backup's files replace the device's. The device then restarts.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>The name has 1 to 8 characters.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>The code has exactly 5 digits.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code without full stop or space.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>This code is already in use.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>No users yet</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 digits)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: yes</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: no</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Delete user?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
