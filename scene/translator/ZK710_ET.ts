<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEM-andmete otsimine</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-andmed installitud</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Pulgal pole OEM-andmeid</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Tehasepildid taastatud</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-bränding aktiivne</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Tehase bränding</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Bränding ja ekraan</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Taaskäivita</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Ekraanisäästja</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Laadi OEM-andmed</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Lähtesta OEM-andmed</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Avakuvad pulgalt laaditud</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Pulgal pole avakuvasid</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Heledus</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Taaskäivitada seade?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Seade taaskäivitub kohe.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibreerimine</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punkt %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Mõõdetud %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Käivita</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Sisesta</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Mõõdetud temperatuur, punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Kuni 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvesta</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Esmakäivitus</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Hooldusintervall</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Printeri häälestus</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Võrk</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Ajaserver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-mälupulk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Bränding ja ekraan</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Seire</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Esmakäivitus järgmisel sisselülitamisel?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Kasutajad, loendid, logi ja seaded kustutatakse järgmisel käivitamisel.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Vead</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tüübid</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Veamälu lugemine</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Veamälu pole loetud</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Tundmatu viga</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Salvestatud vigu pole</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Viga: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Loe</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Püsivara: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Seerianumber: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Muuda seerianumbrit</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominaal °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Mõõdetud °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Kirjutatud. Kontroller ei tagasta tabelit.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Ainult kirjutamine: kontroller ei tagasta tabelit.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Kirjuta</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Seadme tüüp</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Printeri tüüp</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvesta</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>esmaspäev</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>teisipäev</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>kolmapäev</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>neljapäev</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>reede</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>laupäev</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>pühapäev</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Aafrika</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Ameerika</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktika</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Aasia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlandi ookean</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Austraalia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Euroopa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>India ookean</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Vaikne ookean</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Määra kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Päev</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Kuu</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Aasta</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Tund</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Sellist kuupäeva pole</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Võrguaeg: sees</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Võrguaeg: väljas</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Ajavöönd: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Ajavöönd: vali piirkond</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Seade lukus</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Testõmblused ei olnud korras.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Ainult hooldus saab seadme lukust avada.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Ava lukk</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Kuupäev/kell</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Survejõud</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Kiirus</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Koguloendur</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seerianumber</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Pakkeleht</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Aegumiskuupäev</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partii</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseerimisviis</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisaator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Kogus</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneri andmed</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viide</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Seadme seaded</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Kuupäevavorming</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-tunnine kell</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Teine keel</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Kolmas keel</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Briti ühikud (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Kõneväljund</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Väljalogimine pärast</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-kirje</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1/17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-server, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-kirje sisaldab</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Pakkeleht</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Aegumiskuupäev</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partii</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseerimisviis</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisaator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Kogus</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneri andmed</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viide</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumenteerimine</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 päeva</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 kuud</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Säilivusaeg</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Päevad (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Kuud (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Aegumiskuupäev: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Partiid</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekstid</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisaatorid</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-andmed</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Viited</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Loend on tühi</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Kustutada kõik kirjed?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Logi testide jaoks sisse</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Klahvilukk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Võrk</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Kasutajad</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tehaseseaded</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Ava lukk</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hooldus</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Ava seadme lukk</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Vaheta monitori</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Vale kood</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Ainult administraatoritele</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Näita koodi</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Kustuta</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Seadeväärtuse lugemine</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Kuumeneb: %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Jahtub: %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Valmis, seade %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Survejõud</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Hoob suletud</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Hoob avatud</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sulgemisaeg</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Jäänud aeg</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Seatud aeg</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Sulgemisi pole</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Viimane sulgemine: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Sulgemistemperatuur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Sulgemine</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Aeg täis, ava hoob</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Temperatuuri muutmine</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Uus seadeväärtus: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Tükiarv täis</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Alusta uuesti</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Skannitud</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Testide aeg</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Õmblustest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Koorimistest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tinditest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>jah</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Testi kohe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Hoova lüliti rikkis</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Sulgemisaega ei peetud</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Survejõud väljaspool piire</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatuur väljaspool tolerantsi</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Hoob avatud, kuid lõugadel on surve. Küte väljas.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Survejõud %1, lubatud üle %2 ja alla %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatuur %1, lubatud üle %2 ja alla %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Lõuad liiga kaua suletud. Ava hoob.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Lõuad avati liiga vara.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Lõuad avati liiga hilja.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Sisselogimine</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Klahvilukk: sees</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Klahvilukk: väljas</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Ühikud: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Ühikud: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerants: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Ooterežiim: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Ooterežiim: väljas</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hooldus</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibreerimine</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seerianumber</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Kuupäev ja kell</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testid</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testsulgemine</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testivälbad</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Seire</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Pakend ja loendur</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakendi andmed</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Säilivusaeg</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Tükiloendur</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Tööandmed</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Süsteem</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Võrk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tehaseseaded</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Loendid</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Partiid</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekstid</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisaatorid</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-andmed</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Andmed</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Viited</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Häälestus</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumenteerimine</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiketiprinter</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Seadme seaded</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Lähtestada tehaseseadetele?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Kasutajad, loendid, logi ja seaded kustutatakse. Seejärel seade taaskäivitub.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperatuuritolerants</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Ekraanisäästja pärast</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>väljas</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Seire</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hooldus</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Survejõud</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Ekraan välja</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Ekraan sisse</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-avakuva</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitori vahetus pole saadaval</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Vigane aadress</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Vigane mask</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Vigane lüüs</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Vigane tee (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Sisesta kasutaja ja parool</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Võrk</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Võrgukaust</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Staatiline</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Kasutusel: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Lüüs</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Käivitusreale</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Kaust ühendatud</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Kaust pole ühendatud</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Tee</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Kehtib järgmisest käivitusest</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domeen</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>salvestatud, ei kuvata</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Konto salvestatud: %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Kirjutada aadress käivitusreale?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Aadress %1 määratakse püsivalt. Seejärel seade taaskäivitub.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Tööandmed</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seerianumber</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Kuupäev ja kell</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Tükke kokku</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Praegune tükiarv</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Seatud temperatuur</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sulgemisaeg</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Püsivara versioon</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Aur</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etüleenoksiid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Vesinikperoksiid</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehüüd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Kiiritus</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakendi andmed</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partii</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisaator</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseerimisviis</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viide</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Kogus</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Skanneri sihtväli</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Loend on tühi.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Kogus pakendis</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Tükiloendur: näit</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Tükiloendur: siht</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Loe üles</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Loe alla</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: sees</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: väljas</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Kordus: sees</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Kordus: väljas</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Praegu: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Tühi</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kellaaeg</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Aegumiskuupäev</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partii</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Tükiloendur</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Koguloendur</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseerimisviis</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisaator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Kogus</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seerianumber</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Survejõud</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viide</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneri andmed</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Kasutus</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Märkus</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiketiprinter</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Testprint</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-etikett</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Vöötkood</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Printimine</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>iga teine sulgemine</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>iga sulgemine</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Märgi laius</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>lai</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>kitsas</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Joone laius</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Koopiad</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Printer valmis</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Printer puudub</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Etikettide arv</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Koht %1 prindib</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Pole sisse logitud</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Sisse logitud</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Välja logitud</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Õmblustest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Koorimistest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tinditest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>tolerantsi piires</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>piiridest väljas</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Survejõud</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sulgemisaeg</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Sulgemine</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Sulge hoob</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lõpeta</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testõmblus korras</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Kas testkott on korras?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Pole korras</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Korras</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testõmblus vigane</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Lukustada masin?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Teine vigane testkott järjest.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Ära lukusta</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lukusta</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Survejõud %1, lubatud üle %2 ja alla %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatuur %1, lubatud üle %2 ja alla %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Lõuad liiga kaua suletud. Ava hoob.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Lõuad avati liiga vara.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Lõuad avati liiga hilja.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Sisesta seerianumber</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Rakenda</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>iga päev</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>iga nädal</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>iga kuu</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>iga aasta</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Viimati: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Testimata</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Õmblustest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Koorimistest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tinditest</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testivälbad</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp-paketi kontroll</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-pakett pole installitud</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp-paketi eemaldamine</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-pakett eemaldatud</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-pakett kontrollimata</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Ajaserver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Võrguaeg: teadmata</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Võrguaeg: sees</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Võrguaeg: väljas</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kontrolli</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Päring min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>maks. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Kirjutatud</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Kirjuta</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Pulgale</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Logi on tühi</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Logi salvestatud</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Salvestamine nurjus</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Logi on USB-mälupulgal.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Logi ei õnnestunud USB-mälupulgale kopeerida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Kustutada logi?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Kõik %1 kirjet kustutatakse.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Kustuta</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Otsimine</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Pulgal on uus tarkvara</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Uut tarkvara ei leitud</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Uuendamine, ära lülita välja</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Valmis. Seade taaskäivitub.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Uuendamine nurjus. Tarkvara ei asendatud.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Sisesta pulk, millel on kaust Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Võrdle</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Uuenda</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Eksportimine</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Seaded eksporditud pulgale</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Eksport nurjus: pulgale kopeerimine nurjus</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB-mälupulka ei leitud</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importimine</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Imporditud. Seade taaskäivitub.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import nurjus: pulgalt kopeerimine nurjus</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Pulgal pole varukoopiat</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Varunda või taasta seaded ja loendid</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Otsimine</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Hooldusjuurdepääs leitud</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partneri juurdepääs leitud</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Pulgal pole juurdepääsu</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Pulgalt pole juurdepääsu otsitud</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-mälupulk</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Pulk ühendatud</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Pulka pole</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Impordi</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Otsi juurdepääsu</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importida seaded pulgalt?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Varukoopia failid asendavad seadme failid. Seejärel seade taaskäivitub.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Nimes on 1–8 märki.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Koodis on täpselt 5 numbrit.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kood ilma punkti ja tühikuta.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>See kood on juba kasutusel.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Uus kasutaja</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administraator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operaator</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Kasutajaid pole</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Muuda kasutajat</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kood (5 numbrit)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administraator: jah</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administraator: ei</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Kustutada kasutaja?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Tühista</translation>
    </message>
</context>
</TS>
