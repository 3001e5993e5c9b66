<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Wyszukiwanie danych OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Dane OEM wczytane</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Brak danych OEM w pamięci USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Przywrócono obrazy fabryczne</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Branding OEM aktywny</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Branding fabryczny</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding i wyświetlacz</translation>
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
        <translation>Wygaszacz ekranu</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Wczytaj dane OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Zresetuj dane OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Obrazy startowe wczytane z pamięci USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Brak obrazów startowych w pamięci USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Zrestartować urządzenie?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Urządzenie natychmiast się zrestartuje.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punkt %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Zmierzono %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Zmierzona temperatura, punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Maks. 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Pierwszy start</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Interwał serwisowy</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Regulacja drukarki</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Serwer czasu</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding i wyświetlacz</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Pierwszy start przy następnym włączeniu?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Użytkownicy, listy, dziennik i ustawienia zostaną usunięte przy następnym starcie.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Typy</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Odczyt pamięci błędów</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Pamięć błędów nieodczytana</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Brak zapisanych błędów</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Numer seryjny: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Zmień numer seryjny</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Zadana °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Zmierzona °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Zapisano. Sterownik nie odsyła tabeli.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Tylko zapis: sterownik nie odsyła tabeli.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Typ drukarki</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Afryka</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Ameryka</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarktyka</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktyka</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Azja</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantyk</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Ocean Indyjski</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacyfik</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Ustawienie daty i godziny</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Taka data nie istnieje</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Czas sieciowy: wł.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Czas sieciowy: wył.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Strefa czasowa: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Strefa czasowa: wybierz region</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Urządzenie zablokowane</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Zgrzewy testowe były nieprawidłowe.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Tylko serwis może odblokować urządzenie.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Odblokuj</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Siła docisku</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Licznik całkowity</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Lista pakowania</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Metoda sterylizacji</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterylizator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dane skanera</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Numer REF</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Zegar 12-godzinny</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Drugi język</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Trzeci język</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Jednostki imperialne (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Komunikaty głosowe</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Wylogowanie po</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Rekord TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 z 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Serwer TCP, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Rekord TCP zawiera</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Lista pakowania</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Metoda sterylizacji</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterylizator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dane skanera</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Numer REF</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentacja</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 mies.</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Okres ważności</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dni (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Miesiące (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Data ważności: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksty</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterylizatory</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dane CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Numery REF</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Lista jest pusta</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Usunąć wszystkie wpisy?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Logowanie do testów</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Blokada klawiszy</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Lista użytkowników</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Odblokuj urządzenie</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Przełącz monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Błędny kod</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Tylko dla administratorów</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Pokaż kod</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Odczyt wartości zadanej</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Grzanie do %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Chłodzenie do %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Gotowe, cel %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Siła docisku</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Dźwignia zamkn.</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Dźwignia otw.</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Czas zgrzewania</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Czas zadany</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Brak zgrzewów</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Ostatni zgrzew: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Temperatura zgrzewania</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Zgrzewanie</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Czas upłynął, otwórz dźwignię</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Zmiana temperatury</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nowa wartość zadana: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Osiągnięto liczbę sztuk</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Zeskanowano</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Wymagane testy</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola zgrzewu</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odrywania</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test atramentowy</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Testuj teraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Wyłącznik dźwigni uszkodzony</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Czas zgrzewania niedotrzymany</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Siła docisku poza zakresem</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatura poza tolerancją</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Dźwignia otwarta, ale szczęki pod naciskiem. Grzanie wyłączone.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Siła docisku %1, dozwolona: powyżej %2, poniżej %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1, dozwolona: powyżej %2, poniżej %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Szczęki zamknięte zbyt długo. Otwórz dźwignię.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Szczęki otwarte zbyt wcześnie.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Szczęki otwarte zbyt późno.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Blokada klawiszy: wł.</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Blokada klawiszy: wył.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Jednostki: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Jednostki: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerancja: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Czuwanie: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Czuwanie: wył.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Zgrzew testowy</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Interwały testów</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Opakowanie i licznik</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dane opakowania</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Okres ważności</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Licznik sztuk</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dane eksploatacyjne</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksty</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterylizatory</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dane CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Numery REF</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Drukarka etykiet</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Użytkownicy, listy, dziennik i ustawienia zostaną usunięte. Urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolerancja temperatury</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Wygaszacz ekranu po</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Siła docisku</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Wyłącz ekran</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Włącz ekran</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Ekran startowy HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Przełączanie monitora niedostępne</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Błędny adres</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Błędna maska</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Błędna brama</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Błędna ścieżka (//serwer/udział)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Wprowadź użytkownika i hasło</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>W użyciu: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Do wiersza rozruchu</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Udział zamontowany</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Udział niezamontowany</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Obowiązuje od następnego uruchomienia</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>zapisane, ukryte</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Konto zapisane dla %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Zapisać adres w wierszu rozruchu?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Adres %1 zostanie ustawiony na stałe. Urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dane eksploatacyjne</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Łączna liczba sztuk</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Bieżąca liczba sztuk</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Temperatura zadana</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Czas zgrzewania</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Wersja firmware</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Tlenek etylenu</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Nadtlenek wodoru</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Napromienianie</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dane opakowania</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterylizator</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Metoda sterylizacji</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Numer REF</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Dane skanera jako</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Lista jest pusta.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Ilość w opakowaniu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Licznik sztuk: stan</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Licznik sztuk: cel</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Liczenie w górę</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Liczenie w dół</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: wł.</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: wył.</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Restart: wł.</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Restart: wył.</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Obecnie: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Partia</translation>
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
        <translation>Licznik sztuk</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Licznik całkowity</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Metoda sterylizacji</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterylizator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Siła docisku</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Numer REF</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dane skanera</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Zastosowanie</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Drukarka etykiet</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Wydruk testowy</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Etykieta UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>co drugi zgrzew</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>każdy zgrzew</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Szer. znaków</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>szeroka</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>wąska</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Szerokość kresek</translation>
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
        <translation>Drukarka gotowa</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Liczba etykiet</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Zawartość pola %1</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Niezalogowany</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Wylogowano</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola zgrzewu</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odrywania</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test atramentowy</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>w tolerancji</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>poza tolerancją</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Siła docisku</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Czas zgrzewania</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Zgrzewanie</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Zamknij dźwignię</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Zgrzew testowy prawidłowy</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Czy torebka testowa jest prawidłowa?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Nieprawidłowa</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Prawidłowa</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Zgrzew testowy wadliwy</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Zablokować urządzenie?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Druga z rzędu wadliwa torebka testowa.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Nie blokuj</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Siła docisku %1, dozwolona: powyżej %2, poniżej %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1, dozwolona: powyżej %2, poniżej %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Szczęki zamknięte zbyt długo. Otwórz dźwignię.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Szczęki otwarte zbyt wcześnie.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Szczęki otwarte zbyt późno.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Wprowadź numer seryjny</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>co tydzień</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>co miesiąc</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>co rok</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Ostatnio: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Nie testowano</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kontrola zgrzewu</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test odrywania</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test atramentowy</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Interwały testów</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Sprawdzanie pakietu ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Brak pakietu ntp</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Usuwanie pakietu ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Pakiet ntp usunięty</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Pakiet ntp niesprawdzony</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Serwer czasu</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Czas sieciowy: nieznany</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Czas sieciowy: wł.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Czas sieciowy: wył.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Odpyt. min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>maks. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Na USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Dziennik jest pusty</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Dziennik zapisany</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Dziennik zapisano w pamięci USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Nie udało się skopiować dziennika do pamięci USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Usunąć dziennik?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Wszystkie wpisy (%1) zostaną usunięte.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Nowe oprogramowanie w pamięci USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Brak nowego oprogramowania</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Aktualizacja – nie wyłączać</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Gotowe. Urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Aktualizacja nieudana. Oprogramowanie nie zostało zastąpione.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Podłącz pamięć USB z folderem Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Eksportowanie</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Ustawienia wyeksportowane do pamięci USB</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Eksport nieudany: błąd kopiowania do pamięci USB</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Nie znaleziono pamięci USB</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importowanie</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Zaimportowano. Urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import nieudany: błąd kopiowania z pamięci USB</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Brak kopii zapasowej w pamięci USB</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Zapisz lub przywróć ustawienia i listy</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Znaleziono dostęp serwisowy</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Znaleziono dostęp partnera</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Brak danych dostępu w pamięci USB</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Nie szukano dostępu w pamięci USB</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Pamięć USB podłączona</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Brak pamięci USB</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Szukaj dostępu</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Zaimportować ustawienia z pamięci USB?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Pliki kopii zapasowej zastąpią pliki urządzenia. Urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Nazwa ma od 1 do 8 znaków.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Kod ma dokładnie 5 cyfr.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kod bez kropki i spacji.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Ten kod jest już używany.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nowy użytkownik</translation>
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
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Brak użytkowników</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kod (5 cyfr)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: tak</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: nie</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Usunąć użytkownika?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
