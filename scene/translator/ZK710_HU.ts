<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEM-adatok keresése</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-adatok telepítve</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Nincs OEM-adat a pendrive-on</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Gyári képek visszaállítva</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-arculat aktív</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Gyári arculat</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Arculat és kijelző</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logó</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Képernyővédő</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEM-adat betöltése</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEM-adatok törlése</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Indítóképek átvéve a pendrive-ról</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Nincs indítókép a pendrive-on</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Újraindítja a készüléket?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>A készülék azonnal újraindul.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>%1. pont: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Mért: %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Bevitel</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Mért hőmérséklet, %1. pont</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Legfeljebb 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Első indítás</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Karbantartási időköz</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Nyomtató beállítása</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Időszerver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-pendrive</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Arculat és kijelző</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Felügyelet</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Első indítás a következő bekapcsoláskor?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>A felhasználók, listák, napló és beállítások a következő indításkor törlődnek.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Hibák</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Típusok</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Hibatároló olvasása</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Hibatároló nincs beolvasva</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Nincs tárolt hiba</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Hiba: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Olvasás</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Sorozatszám: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Sorozatszám módosítása</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Névleges °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Mért °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Kiírva. A vezérlés nem küldi vissza a táblázatot.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Csak írás: a vezérlés nem küldi vissza a táblázatot.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Írás</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Készüléktípus</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Nyomtatótípus</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>hétfő</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>kedd</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>szerda</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>csütörtök</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>péntek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>szombat</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>vasárnap</translation>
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
        <translation>Antarktisz</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktisz</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Ázsia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlanti-óceán</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Ausztrália</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Európa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indiai-óceán</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Csendes-óceán</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Dátum és idő beállítása</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Ilyen dátum nem létezik</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Hálózati idő: be</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hálózati idő: ki</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Időzóna: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Időzóna: válasszon régiót</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Készülék zárolva</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>A teszthegesztések nem voltak megfelelők.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Csak a szerviz oldhatja fel a zárolást.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Feloldás</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Szorítóerő</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Összszámláló</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Csomaglista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Lejárati dátum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Sarzs</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizálás módja</translation>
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
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Szkenneradatok</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Készülékbeállítások</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12 órás kijelzés</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Második nyelv</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Harmadik nyelv</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Angolszász egységek (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Hangbemondás</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Automatikus kilépés</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-rekord</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1/17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-szerver, port: %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-rekord tartalma</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Csomaglista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Lejárati dátum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Sarzs</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizálás módja</translation>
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
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Szkenneradatok</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentáció</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 nap</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 hónap</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Eltarthatóság</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Napok (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Hónapok (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Lejárati dátum: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Sarzsok</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Szövegek</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizátorok</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-adatok</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenciák</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>A lista üres</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Összes bejegyzés törlése?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Belépés a tesztekhez</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Billentyűzár</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Gyári beállítások</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Készülék feloldása</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Monitorváltás</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Hibás kód</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Csak rendszergazdáknak</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Kód mutatása</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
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
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Alapjel olvasása</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Fűtés: %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Lehűlés: %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Kész, alapjel %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Szorítóerő</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Kar zárva</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Kar nyitva</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Hegesztési idő</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Hátravan</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Előírt idő</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Még nincs hegesztés</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Utolsó hegesztés: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Hegesztési hőmérséklet</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Hegesztés</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Idő letelt, nyissa ki a kart</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Hőmérséklet módosítása</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Új alapjel: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Darabszám elérve</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Újrakezdés</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Beolvasva</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Esedékes tesztek</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Varratteszt</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-teszt</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintateszt</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Tesztelés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Karkapcsoló hibás</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Hegesztési idő nem teljesült</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Szorítóerő a határokon kívül</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Hőmérséklet tűrésen kívül</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Kar nyitva, de a pofák nyomás alatt. Fűtés ki.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Szorítóerő %1, megengedett: %2 felett, %3 alatt</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Hőmérséklet %1, megengedett: %2 felett, %3 alatt</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>A pofák túl sokáig zárva. Nyissa ki a kart.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>A pofák túl korán nyíltak.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>A pofák túl későn nyíltak.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Billentyűzár: be</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Billentyűzár: ki</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Egységek: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Egységek: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tűrés: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Készenlét: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Készenlét: ki</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tesztek</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Teszthegesztés</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Tesztgyakoriság</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Felügyelet</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Csomag és számláló</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Csomagadatok</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Eltarthatóság</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Darabszámláló</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Üzemi adatok</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Gyári beállítások</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listák</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Sarzsok</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Szövegek</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizátorok</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-adatok</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenciák</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Üzembe helyezés</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentáció</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Címkenyomtató</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Készülékbeállítások</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Visszaállítja a gyári beállításokat?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>A felhasználók, listák, napló és beállítások törlődnek. Ezután a készülék újraindul.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Hőmérséklet-tűrés</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Képernyővédő ideje</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>ki</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Felügyelet</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Szorítóerő</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Kijelző ki</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Kijelző be</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-indítókép</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitorváltás nem érhető el</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Érvénytelen cím</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Érvénytelen maszk</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Érvénytelen átjáró</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Érvénytelen útvonal (//szerver/megosztás)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Felhasználó és jelszó megadása</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statikus</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Aktív: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Indítósorba</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Megosztás csatolva</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Megosztás nincs csatolva</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>A következő indítástól érvényes</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>mentve, nem látható</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Fiók mentve: %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Beírja a címet az indítósorba?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>%1 lesz a rögzített cím. Ezután a készülék újraindul.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Üzemi adatok</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Összes darabszám</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Aktuális darabszám</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Előírt hőmérséklet</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Hegesztési idő</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware-verzió</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Gőz</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etilén-oxid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Hidrogén-peroxid</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehid</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Besugárzás</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Csomagadatok</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Sarzs</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizálás módja</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Szkenneradat célja</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>A lista üres.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Mennyiség csomagonként</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Darabszámláló: állás</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Darabszámláló: cél</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Felfelé számlálás</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Lefelé számlálás</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Riasztás: be</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Riasztás: ki</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Újraindítás: be</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Újraindítás: ki</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Most: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Semmi</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Lejárati dátum</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Sarzs</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Darabszámláló</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Összszámláló</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizálás módja</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizátor</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Szorítóerő</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Szkenneradatok</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Címkenyomtató</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Tesztnyomtatás</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-címke</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>minden második hegesztés</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>minden hegesztés</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Betűszélesség</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>széles</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>keskeny</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Vonalszélesség</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Példányszám</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Nyomtató kész</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Nincs nyomtató</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Címkék száma</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>%1. hely tartalma</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Nincs belépve</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Belépve</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Kilépve</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Varratteszt</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-teszt</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintateszt</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>tűrésen belül</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>tűrésen kívül</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Szorítóerő</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Hegesztési idő</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Hegesztés</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Zárja le a kart</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Teszthegesztés jó</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Megfelelő a teszttasak?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Nem megfelelő</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Megfelelő</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Teszthegesztés hibás</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Zárolja a gépet?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Egymás után a második hibás teszttasak.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Ne zárolja</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Szorítóerő %1, megengedett: %2 felett, %3 alatt</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Hőmérséklet %1, megengedett: %2 felett, %3 alatt</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>A pofák túl sokáig zárva. Nyissa ki a kart.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>A pofák túl korán nyíltak.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>A pofák túl későn nyíltak.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Sorozatszám megadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>hetente</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>havonta</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>évente</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Utoljára: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Még nem tesztelt</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Varratteszt</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-teszt</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintateszt</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Tesztgyakoriság</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp-csomag ellenőrzése</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-csomag nincs telepítve</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp-csomag eltávolítása</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-csomag eltávolítva</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp ellenőrizetlen</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Időszerver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Hálózati idő: ismeretlen</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Hálózati idő: be</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hálózati idő: ki</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Szerver</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Lekérdezés min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Kiírva</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Írás</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Pendrive-ra</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>A napló üres</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Napló mentve</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Mentés sikertelen</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>A napló az USB-pendrive-on van.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>A naplót nem sikerült az USB-pendrive-ra másolni.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Törli a naplót?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Az összes (%1) bejegyzés törlődik.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Új szoftver a pendrive-on</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Nem található új szoftver</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Frissítés, ne kapcsolja ki</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Kész. A készülék újraindul.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>A frissítés sikertelen. A szoftver nem cserélődött.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Csatlakoztasson Upgrade mappát tartalmazó pendrive-ot</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Összevetés</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exportálás…</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Beállítások exportálva a pendrive-ra</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Export sikertelen: másolás a pendrive-ra sikertelen</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Nincs USB-pendrive</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importálás…</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importálva. A készülék újraindul.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import sikertelen: másolás a pendrive-ról sikertelen</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Nincs mentés a pendrive-on</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Beállítások és listák mentése vagy visszaállítása</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Szervizhozzáférés észlelve</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partnerhozzáférés észlelve</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Nincs hozzáférés a pendrive-on</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Hozzáférés még nem keresve</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-pendrive</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Pendrive bedugva</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Nincs pendrive</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Hozzáférés keresése</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importálja a beállításokat a pendrive-ról?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>A mentés fájljai felülírják a készülék fájljait. Ezután a készülék újraindul.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>A név 1–8 karakteres.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>A kód pontosan 5 számjegyű.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kód pont és szóköz nélkül.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Ez a kód már foglalt.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Új felhasználó</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Rendszergazda</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Kezelő</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Nincs felhasználó</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Felhasználó módosítása</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kód (5 számjegy)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Rendszergazda: igen</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Rendszergazda: nem</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Törli a felhasználót?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
</TS>
