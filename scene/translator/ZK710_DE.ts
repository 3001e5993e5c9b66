<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
        <source>Angemeldet</source>
        <translation>Angemeldet</translation>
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
        <source>Schließen</source>
        <translation>Schließen</translation>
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
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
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
        <source>Barcode</source>
        <translation>Barcode</translation>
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
</TS>
