<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Hledání dat OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Data OEM převzata</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Na USB disku nejsou data OEM</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Tovární obrázky obnoveny</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Branding OEM aktivní</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Tovární branding</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding a displej</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Spořič obrazovky</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Načíst data OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Resetovat data OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Úvodní obrázky převzaty z USB disku</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Na USB disku nejsou úvodní obrázky</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Restartovat zařízení?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Zařízení se ihned restartuje.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Bod %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Naměřeno %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Zadat</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Naměřená teplota, bod %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Max. 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>První spuštění</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Interval údržby</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Seřízení tiskárny</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Časový server</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding a displej</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>První spuštění při příštím zapnutí?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Uživatelé, seznamy, protokol a nastavení budou při příštím spuštění smazány.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Typy</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Čtení paměti chyb</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Paměť chyb nenačtena</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Žádná uložená chyba</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Sériové číslo: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Změnit sériové číslo</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Žádaná °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Naměřená °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Zapsáno. Řídicí jednotka tabulku nevrací.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Pouze zápis: řídicí jednotka tabulku nevrací.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Typ tiskárny</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Neděle</translation>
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
        <translation>Antarktida</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktida</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asie</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantik</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Austrálie</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Evropa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indický oceán</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacifik</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Nastavení data a času</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Toto datum neexistuje</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Síťový čas: zap.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Síťový čas: vyp.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Časové pásmo: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Časové pásmo: vyberte oblast</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Zařízení zablokováno</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Testovací svary nebyly v pořádku.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Zařízení může odblokovat pouze servis.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Odblokovat</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Přítlačná síla</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Celkové počítadlo</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Balicí list</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Datum exspirace</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Šarže</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Způsob sterilizace</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Data skeneru</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Číslo REF</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formát data</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12hodinový čas</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Druhý jazyk</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Třetí jazyk</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Imperiální jednotky (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Hlasový výstup</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Odhlášení po</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Záznam TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 z 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Server TCP, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Záznam TCP obsahuje</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Balicí list</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Datum exspirace</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Šarže</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Způsob sterilizace</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Data skeneru</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Číslo REF</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentace</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dní</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 měs.</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Použitelnost</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dny (1 až 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Měsíce (1 až 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Datum exspirace: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Šarže</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texty</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizátory</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Údaje CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Čísla REF</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Seznam je prázdný</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Smazat všechny položky?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Přihlášení pro testy</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Zámek kláves</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Seznam uživatelů</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Odblokovat</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Odblokovat zařízení</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Přepnout monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Chybný kód</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Pouze pro administrátory</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Zobrazit kód</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Smazat</translation>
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
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Čtení žádané hodnoty</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Ohřev na %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Chlazení na %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Připraveno: %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Přítlačná síla</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Páka zavřená</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Páka otevřená</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Doba svařování</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Žádaný čas</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Zatím žádný svar</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Poslední svar: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Teplota svařování</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Svařování</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Čas uplynul, otevřete páku</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Změna teploty</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nová žádaná hodnota: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Počet kusů dosažen</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Začít znovu</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Naskenováno</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Čekající testy</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola svaru</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odlupování</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkoustový test</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Otestovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Spínač páky vadný</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Doba svařování nedodržena</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Přítlačná síla mimo meze</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Teplota mimo toleranci</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Páka otevřená, ale čelisti pod tlakem. Ohřev vypnut.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Přítlačná síla %1, povoleno: nad %2 a pod %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Teplota %1, povoleno: nad %2 a pod %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Čelisti zavřené příliš dlouho. Otevřete páku.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Čelisti otevřeny příliš brzy.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Čelisti otevřeny příliš pozdě.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Zámek kláves: zap.</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Zámek kláves: vyp.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Jednotky: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Jednotky: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerance: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Pohotovost: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Pohotovost: vyp.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testovací svar</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervaly testů</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Balení a počítadlo</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Údaje o balení</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Použitelnost</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Počítadlo kusů</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Provozní údaje</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Seznamy</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Šarže</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texty</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizátory</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Údaje CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Čísla REF</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Tiskárna štítků</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Uživatelé, seznamy, protokol a nastavení budou smazány. Zařízení se poté restartuje.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolerance teploty</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Spořič obrazovky po</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Přítlačná síla</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Vypnout displej</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Zapnout displej</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Úvodní obrázek HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Přepínání monitoru nedostupné</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Neplatná adresa</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Neplatná maska</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Neplatná brána</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Neplatná cesta (//server/složka)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Zadejte uživatele a heslo</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Sdílení</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statická</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Aktuální: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Do spouštěcího řádku</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Sdílení připojeno</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Sdílení nepřipojeno</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Platí od příštího spuštění</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>uloženo, nezobrazeno</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Účet uložen pro %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Zapsat adresu do spouštěcího řádku?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Adresa %1 bude pevně zapsána. Zařízení se poté restartuje.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Provozní údaje</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Celkový počet kusů</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Aktuální počet kusů</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Žádaná teplota</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Doba svařování</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Verze firmwaru</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Pára</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ethylenoxid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Peroxid vodíku</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Ozařování</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Údaje o balení</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Šarže</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Způsob sterilizace</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Číslo REF</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Data skeneru jako</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Seznam je prázdný.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Neuvedeno</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Množství v balení</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Počítadlo kusů: stav</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Počítadlo kusů: cíl</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Počítat nahoru</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Počítat dolů</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: zap.</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: vyp.</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Restart: zap.</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Restart: vyp.</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Nyní: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Datum exspirace</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Šarže</translation>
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
        <translation>Počítadlo kusů</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Celkové počítadlo</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Způsob sterilizace</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Přítlačná síla</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Číslo REF</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Data skeneru</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Tiskárna štítků</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Zkušební tisk</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Štítek UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>každý druhý svar</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>každý svar</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Šířka písma</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>široká</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>úzká</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Šířka čar</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Tiskárna připravena</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Žádná tiskárna</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Počet štítků</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Obsah pole %1</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Nepřihlášen</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Přihlášen</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Odhlášen</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola svaru</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odlupování</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkoustový test</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>v toleranci</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>mimo toleranci</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Přítlačná síla</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Doba svařování</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Svařování</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Zavřete páku</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testovací svar v pořádku</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Je testovací sáček v pořádku?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Není v pořádku</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testovací svar vadný</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Zablokovat stroj?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Druhý vadný testovací sáček po sobě.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Neblokovat</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Zablokovat</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Přítlačná síla %1, povoleno: nad %2 a pod %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Teplota %1, povoleno: nad %2 a pod %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Čelisti zavřené příliš dlouho. Otevřete páku.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Čelisti otevřeny příliš brzy.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Čelisti otevřeny příliš pozdě.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Zadejte sériové číslo</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>denně</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>týdně</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>měsíčně</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>ročně</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Naposledy: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Netestováno</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola svaru</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odlupování</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkoustový test</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervaly testů</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Kontrola balíčku ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Balíček ntp není nainstalován</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Odstraňování balíčku ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Balíček ntp odstraněn</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Balíček ntp nezkontrolován</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Časový server</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Síťový čas: neznámý</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Síťový čas: zap.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Síťový čas: vyp.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Otestovat</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Dotaz min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Zapsáno</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapsat</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Na USB disk</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Protokol je prázdný</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Protokol uložen</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Uložení selhalo</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Protokol je na USB disku.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Protokol se nepodařilo zkopírovat na USB disk.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Smazat protokol?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Všech %1 záznamů bude smazáno.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Nový software na USB disku</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Nový software nenalezen</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Aktualizace, nevypínejte</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Hotovo. Zařízení se restartuje.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Aktualizace selhala. Software nebyl nahrazen.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Připojte USB disk se složkou Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualizovat</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exportování</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Nastavení exportováno na USB disk</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Export selhal: kopírování na USB disk se nezdařilo</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB disk nenalezen</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importování</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importováno. Zařízení se restartuje.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import selhal: kopírování z USB disku se nezdařilo</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Na USB disku není záloha</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Zálohovat nebo obnovit nastavení a seznamy</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Nalezen servisní přístup</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Nalezen partnerský přístup</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Na USB disku není přístup</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Přístup na USB disku dosud nehledán</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>USB disk připojen</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Žádný USB disk</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Hledat přístup</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importovat nastavení z USB disku?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Soubory zálohy nahradí soubory zařízení. Zařízení se poté restartuje.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Jméno má 1 až 8 znaků.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Kód má přesně 5 číslic.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kód bez tečky a mezery.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Tento kód je již přidělen.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nový uživatel</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrátor</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Žádní uživatelé</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kód (5 číslic)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrátor: ano</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrátor: ne</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Smazat uživatele?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
</context>
</TS>
