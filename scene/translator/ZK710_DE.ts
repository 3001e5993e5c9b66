<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEM-Daten werden gesucht</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-Daten übernommen</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Keine OEM-Daten auf dem Stick</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Werksbilder wiederhergestellt</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-Branding aktiv</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Werksbranding</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding und Anzeige</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEM-Daten laden</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEM Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Startbilder vom Stick übernommen</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Keine Startbilder auf dem Stick</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Gerät neu starten?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Das Gerät startet sofort neu.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punkt %1: %2 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Gemessen %1 °C</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Gemessene Temperatur, Punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Höchstens 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Erststart</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Wartungsintervall</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Druckerjustage</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Zeitserver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding und Anzeige</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Erststart beim nächsten Einschalten?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Fehlerspeicher wird gelesen</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Fehlerspeicher nicht gelesen</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Kein Fehler gespeichert</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Seriennummer ändern</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Soll °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Gemessen °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantik</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indischer Ozean</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pazifik</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Datum und Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Netzzeit: an</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Netzzeit: aus</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Zeitzone: Region wählen</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Gerät gesperrt</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Die Testsiegelungen waren nicht in Ordnung.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Nur der Service kann das Gerät entsperren.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Anpresskraft</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Gesamtzähler</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Packliste</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Verfallsdatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisationsart</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannerdaten</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-Stunden-Uhr</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Zweite Sprache</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Dritte Sprache</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Zoll-Einheiten (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Benutzer abmelden nach</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-Datensatz</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 von 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-Server, Port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-Datensatz enthält</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Packliste</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Verfallsdatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisationsart</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannerdaten</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Haltbarkeit</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Tage (1 bis 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Monate (1 bis 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Verfallsdatum: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Chargen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-Daten</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Die Liste ist leer</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Alle Einträge löschen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Anmelden für die Prüfungen</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Monitor umschalten</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Nur für Administratoren</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Code zeigen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Sollwert wird gelesen</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Heizt auf %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Kühlt auf %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Bereit, Soll %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Anpressdruck</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Hebel zu</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Hebel offen</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Siegelzeit</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Noch keine Siegelung</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Letzte Siegelung: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Siegeltemperatur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Siegelung läuft</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Zeit erreicht, Hebel öffnen</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Temperatur wird geändert</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Neuer Sollwert: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Stückzahl erreicht</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Gescannt</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Prüfungen fällig</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintentest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Hebelschalter defekt</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Siegelzeit nicht eingehalten</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Anpressdruck außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatur außerhalb der Toleranz</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Hebel offen, aber Druck auf den Backen. Heizung aus.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Anpressdruck %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backen zu lange geschlossen. Hebel öffnen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backen zu früh geöffnet.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backen zu spät geöffnet.</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Einheiten: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Einheiten: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Toleranz: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Stand-by: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Stand-by: aus</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperaturtoleranz</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Bildschirmschoner nach</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testsiegelung</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Packung und Zähler</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Daten für die Packung</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Haltbarkeit</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Stückzähler</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Betriebsdaten</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Tastensperre: an</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Tastensperre: aus</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Prüfintervalle</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Chargen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-Daten</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettendrucker</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Geräteeinstellungen</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Anpressdruck</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Anzeige aus</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Anzeige ein</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-Startbild</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitorumschaltung nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Adresse ungültig</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Maske ungültig</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Gateway ungültig</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Pfad ungültig (//Server/Freigabe)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Benutzer und Passwort eingeben</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>In Betrieb: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>In Bootzeile</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Freigabe eingebunden</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Freigabe nicht eingebunden</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>gespeichert, nicht angezeigt</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Zugang gespeichert für %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Adresse in die Bootzeile schreiben?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Betriebsdaten</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Stückzähler gesamt</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Stückzähler aktuell</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Siegelzeit</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware-Version</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Dampf</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ethylenoxid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Wasserstoffperoxid</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Bestrahlung</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Daten für die Packung</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisationsart</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Scannerdaten als</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Die Liste ist leer.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Menge je Packung</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Stückzähler: Zählerstand</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Stückzähler: Zielstückzahl</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Aufwärts zählen</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Abwärts zählen</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: an</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: aus</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Neustart: an</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Neustart: aus</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Verfallsdatum</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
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
        <translation>Stückzähler</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Gesamtzähler</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisationsart</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Anpresskraft</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannerdaten</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettendrucker</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-Etikett</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>jede zweite Siegelung</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>jede Siegelung</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Schriftbreite</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Strichbreite</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Drucker bereit</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Anzahl Etiketten</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Platz %1 druckt</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Abgemeldet</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintentest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>in Toleranz</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>außer Toleranz</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Anpressdruck</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Siegelzeit</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Siegelt</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Hebel schließen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testsiegelung in Ordnung</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Ist der Testbeutel in Ordnung?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Nicht in Ordnung</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testsiegelung fehlerhaft</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Maschine sperren?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Zweiter fehlerhafter Testbeutel in Folge.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Nicht sperren</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Anpressdruck %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backen zu lange geschlossen. Hebel öffnen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backen zu früh geöffnet.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backen zu spät geöffnet.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Seriennummer eingeben</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Noch nie geprüft</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintentest</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Prüfintervalle</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp-Paket wird geprüft</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-Paket nicht installiert</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp-Paket wird entfernt</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-Paket entfernt</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-Paket nicht geprüft</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Zeitserver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Netzzeit: unbekannt</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Netzzeit: ein</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Netzzeit: aus</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Abfrage min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Auf Stick</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Das Protokoll ist leer</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Protokoll gespeichert</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Das Protokoll liegt auf dem USB-Stick.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Protokoll löschen?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Alle %1 Einträge werden gelöscht.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Neue Software auf dem Stick</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Keine neue Software gefunden</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Update läuft, bitte nicht ausschalten</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Fertig. Das Gerät startet neu.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Stick mit dem Ordner Upgrade einstecken</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Einstellungen auf den Stick exportiert</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Export fehlgeschlagen: Kopie auf den Stick misslungen</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Kein USB-Stick gefunden</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importiert. Das Gerät startet neu.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import fehlgeschlagen: Kopie vom Stick misslungen</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Keine Sicherung auf dem Stick</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Einstellungen und Listen sichern oder zurückholen</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Service-Zugang gefunden</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partner-Zugang gefunden</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Kein Zugang auf dem Stick</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Zugang auf dem Stick nicht gesucht</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Stick steckt</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Kein Stick</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Zugang suchen</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Einstellungen vom Stick importieren?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Der Name hat 1 bis 8 Zeichen.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Der Code hat genau 5 Ziffern.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code ohne Punkt und Leerzeichen.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Dieser Code ist schon vergeben.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Noch keine Benutzer</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 Ziffern)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: ja</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: nein</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Benutzer löschen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
