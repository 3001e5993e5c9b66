<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>מחפש נתוני OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>נתוני OEM הותקנו</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>אין נתוני OEM בכונן USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>תמונות היצרן שוחזרו</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>מיתוג OEM פעיל</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>מיתוג יצרן</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>מיתוג ותצוגה</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>הפעלה מחדש</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>לוגו</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>שומר מסך</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>טעינת נתוני OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>איפוס נתוני OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>תמונות פתיחה נטענו מכונן USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>אין תמונות פתיחה בכונן USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>בהירות</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>להפעיל מחדש את המכשיר?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>המכשיר יופעל מחדש מיד.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>כן</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>כיול</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>נקודה %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>נמדד %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>הזנה</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>טמפרטורה נמדדת, נקודה %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>מקסימום 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>שמירה</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>הפעלה ראשונה</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>מרווח תחזוקה</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>כוונון מדפסת</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>בקר</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>שרת זמן</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>כונן USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>מיתוג ותצוגה</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>ניטור</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>תצורה</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>הפעלה ראשונה בהדלקה הבאה?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>משתמשים, רשימות, יומן והגדרות יימחקו בהפעלה הבאה.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>כן</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>בקר</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>תקלות</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>סוגים</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>קורא את זיכרון התקלות</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>זיכרון התקלות לא נקרא</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>תקלה לא ידועה</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>אין תקלות שמורות</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>תקלה: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>קריאה</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>קושחה: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>מספר סידורי: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>שינוי מספר סידורי</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>רצוי °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>נמדד °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>נכתב. הבקר אינו מחזיר את הטבלה.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>כתיבה בלבד: הבקר אינו מחזיר את הטבלה.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>כתיבה</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>סוג מכשיר</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>סוג מדפסת</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>שמירה</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>אפריקה</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>אמריקה</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>אנטארקטיקה</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>הארקטי</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>אסיה</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>אוקיינוס אטלנטי</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>אוסטרליה</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>אירופה</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>אוקיינוס הודי</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>אוקיינוס שקט</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>הגדרת תאריך ושעה</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>דקה</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>תאריך זה אינו קיים</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>זמן רשת: פעיל</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>זמן רשת: כבוי</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>אזור זמן: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>אזור זמן: בחירת אזור</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>המכשיר נעול</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>הלחמות הבדיקה לא היו תקינות.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>רק השירות יכול לשחרר את נעילת המכשיר.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>שחרור נעילה</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>תאריך/שעה</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>כוח לחיצה</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>מונה כולל</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>רשימת אריזה</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>תאריך תפוגה</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>אצווה</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>שיטת עיקור</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>מעקר</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>נתוני סורק</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>הפניה</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>הגדרות מכשיר</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>תבנית תאריך</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>שעון 12 שעות</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>שפה שנייה</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>שפה שלישית</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>יחידות אימפריאליות (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>פלט קולי</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>ניתוק משתמש אחרי</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>רשומת TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 מתוך 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>שרת TCP, פורט %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>רשומת TCP כוללת</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>רשימת אריזה</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>תאריך תפוגה</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>אצווה</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>שיטת עיקור</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>מעקר</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>נתוני סורק</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>הפניה</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>תיעוד</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 ימים</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 חודשים</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>חיי מדף</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>ימים (1 עד 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>חודשים (1 עד 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>תאריך תפוגה: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>אצוות</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>טקסטים</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>מעקרים</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>נתוני CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>הפניות</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>הרשימה ריקה</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>למחוק את כל הרשומות?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>כניסה לבדיקות</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>נעילת קלט</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>רשימת משתמשים</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>הגדרות יצרן</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>שחרור נעילה</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>תצורה</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>שירות</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>שחרור נעילת המכשיר</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>החלפת מסך</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>קוד שגוי</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>למנהלים בלבד</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>הצגת קוד</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>קורא ערך רצוי</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>מחמם ל-%1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>מקרר ל-%1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>מוכן, רצוי %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>כוח לחיצה</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>ידית סגורה</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>ידית פתוחה</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>זמן הלחמה</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>זמן נותר</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>זמן רצוי</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>עדיין אין הלחמה</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>הלחמה אחרונה: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>טמפרטורת הלחמה</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>הלחמה מתבצעת</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>הזמן הושלם, יש לפתוח את הידית</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>הטמפרטורה משתנה</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>ערך רצוי חדש: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>כמות היעד הושגה</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>התחלה מחדש</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>נסרק</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>בדיקות לביצוע</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>בדיקת הלחמה</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>בדיקת קילוף</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>בדיקת דיו</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>בדיקה עכשיו</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>מתג הידית תקול</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>חריגה מזמן ההלחמה</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>כוח הלחיצה מחוץ לגבולות</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>הטמפרטורה מחוץ לטולרנס</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>הידית פתוחה, אך יש לחץ על הלסתות. החימום כבוי.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>כוח לחיצה %1, מותר מעל %2 עד מתחת ל-%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>טמפרטורה %1, מותרת מעל %2 עד מתחת ל-%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>הלסתות סגורות זמן רב מדי. יש לפתוח את הידית.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>הלסתות נפתחו מוקדם מדי.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>הלסתות נפתחו מאוחר מדי.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>נעילת קלט: פעילה</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>נעילת קלט: כבויה</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>יחידות: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>יחידות: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>טולרנס: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>המתנה: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>המתנה: כבוי</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>שירות</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>כיול</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>בדיקות</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>הלחמת בדיקה</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>מרווחי בדיקה</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>ניטור</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>אריזה ומונה</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>נתוני אריזה</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>חיי מדף</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>מונה יחידות</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>נתוני הפעלה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>תצורה</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>הגדרות יצרן</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>רשימות</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>אצוות</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>טקסטים</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>מעקרים</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>נתוני CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>נתונים</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>הפניות</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>יומן אירועים</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>הגדרה</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>תיעוד</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>מדפסת תוויות</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>הגדרות מכשיר</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>לאפס להגדרות יצרן?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>משתמשים, רשימות, יומן והגדרות יימחקו. לאחר מכן המכשיר יופעל מחדש.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>טולרנס טמפרטורה</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>שומר מסך אחרי</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>כבוי</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>ניטור</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>שירות</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>כוח לחיצה</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>כיבוי תצוגה</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>הדלקת תצוגה</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>מסך פתיחה HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>החלפת מסך אינה זמינה</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>כתובת לא חוקית</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>מסכה לא חוקית</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>שער לא חוקי</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>נתיב לא חוקי (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>יש להזין שם משתמש וסיסמה</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>שיתוף</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>סטטי</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>בשימוש: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>מסכה</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>לשורת האתחול</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>השיתוף מחובר</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>השיתוף לא מחובר</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>בתוקף מההפעלה הבאה</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>דומיין</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>נשמרה, לא מוצגת</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>החשבון נשמר עבור %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>לכתוב את הכתובת לשורת האתחול?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>הכתובת %1 תוגדר באופן קבוע. לאחר מכן המכשיר יופעל מחדש.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>כן</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>נתוני הפעלה</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>ספירת יחידות כוללת</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>ספירת יחידות נוכחית</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>טמפרטורה רצויה</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>זמן הלחמה</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>גרסת קושחה</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>קיטור</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>אתילן אוקסיד</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>מי חמצן</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>פורמלדהיד</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>הקרנה</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>נתוני אריזה</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>אצווה</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>מעקר</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>שיטת עיקור</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>הפניה</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>נתוני סורק כ-</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>הרשימה ריקה.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>כמות לאריזה</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>מונה יחידות: ספירה</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>מונה יחידות: יעד</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>ספירה עולה</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>ספירה יורדת</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>התראה: פעילה</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>התראה: כבויה</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>התחלה מחדש: פעילה</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>התחלה מחדש: כבויה</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>כעת: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>תאריך תפוגה</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>אצווה</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>מונה יחידות</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>מונה כולל</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>שיטת עיקור</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>מעקר</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>כוח לחיצה</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>הפניה</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>נתוני סורק</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>מדפסת תוויות</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>הדפסת ניסיון</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>תווית UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>כל הלחמה שנייה</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>כל הלחמה</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>רוחב תווים</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>רחב</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>צר</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>רוחב פס</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>עותקים</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>המדפסת מוכנה</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>אין מדפסת</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>מספר תוויות</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>מיקום %1 מדפיס</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>מנותק</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>בדיקת הלחמה</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>בדיקת קילוף</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>בדיקת דיו</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>בטולרנס</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>מחוץ לטולרנס</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>כוח לחיצה</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>זמן הלחמה</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>בהלחמה</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>יש לסגור את הידית</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>הלחמת הבדיקה תקינה</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>האם שקית הבדיקה תקינה?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>לא תקין</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>תקין</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>הלחמת הבדיקה פגומה</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>לנעול את המכונה?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>שקית בדיקה פגומה שנייה ברציפות.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>לא לנעול</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>נעילה</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>כוח לחיצה %1, מותר מעל %2 עד מתחת ל-%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>טמפרטורה %1, מותרת מעל %2 עד מתחת ל-%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>הלסתות סגורות זמן רב מדי. יש לפתוח את הידית.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>הלסתות נפתחו מוקדם מדי.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>הלסתות נפתחו מאוחר מדי.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>הזנת מספר סידורי</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>החלה</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>כבוי</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>יומי</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>שבועי</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>חודשי</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>שנתי</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>לאחרונה: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>לא נבדק מעולם</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>בדיקת הלחמה</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>בדיקת קילוף</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>בדיקת דיו</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>מרווחי בדיקה</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>בודק חבילת ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>חבילת ntp לא מותקנת</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>מסיר חבילת ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>חבילת ntp הוסרה</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>חבילת ntp לא נבדקה</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>שרת זמן</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>זמן רשת: לא ידוע</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>זמן רשת: פעיל</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>זמן רשת: כבוי</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>שרת</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>בדיקת שרת</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>תשאול מינ' (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>מקס' (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>נכתב</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>כתיבה</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>יומן אירועים</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>לכונן USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>היומן ריק</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>היומן נשמר</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>השמירה נכשלה</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>היומן נמצא בכונן ה-USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>לא ניתן היה להעתיק את היומן לכונן ה-USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>למחוק את היומן?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>כל %1 הרשומות יימחקו.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>מחפש</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>תוכנה חדשה בכונן USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>לא נמצאה תוכנה חדשה</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>מעדכן, אין לכבות</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>הסתיים. המכשיר מופעל מחדש.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>העדכון נכשל. התוכנה לא הוחלפה.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>יש לחבר כונן USB עם התיקייה Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>השוואה</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>עדכון</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>מייצא</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>ההגדרות יוצאו לכונן USB</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>הייצוא נכשל: ההעתקה לכונן USB נכשלה</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>לא נמצא כונן USB</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>מייבא</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>יובא. המכשיר מופעל מחדש.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>הייבוא נכשל: ההעתקה מכונן USB נכשלה</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>אין גיבוי בכונן USB</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>גיבוי או שחזור של הגדרות ורשימות</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>מחפש</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>נמצאה גישת שירות</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>נמצאה גישת שותף</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>אין גישה בכונן USB</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>לא בוצע חיפוש גישה בכונן USB</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>כונן USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>כונן USB מחובר</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>אין כונן USB</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>חיפוש גישה</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>לייבא הגדרות מכונן USB?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>קבצי הגיבוי יחליפו את קבצי המכשיר. לאחר מכן המכשיר יופעל מחדש.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>כן</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>השם בן 1 עד 8 תווים.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>הקוד בן 5 ספרות בדיוק.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>קוד ללא נקודה או רווח.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>קוד זה כבר בשימוש.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>משתמש חדש</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>מפעיל</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>עדיין אין משתמשים</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>עריכת משתמש</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>קוד (5 ספרות)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>מנהל: כן</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>מנהל: לא</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>למחוק את המשתמש?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ביטול</translation>
    </message>
</context>
</TS>
