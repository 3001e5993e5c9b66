<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>جارٍ البحث عن بيانات OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>تم تثبيت بيانات OEM</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>لا توجد بيانات OEM على ذاكرة USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>تمت استعادة صور المصنع</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>علامة OEM مفعّلة</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>علامة المصنع</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>العلامة والعرض</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>إعادة تشغيل</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>شاشة التوقف</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>تحميل بيانات OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>تصفير بيانات OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>تم نسخ صور البدء من ذاكرة USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>لا توجد صور بدء على ذاكرة USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>إعادة تشغيل الجهاز؟</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>سيُعاد تشغيل الجهاز فورًا.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>النقطة %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>المقيس %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>درجة الحرارة المقيسة، النقطة %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>250 °C كحد أقصى</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>التشغيل الأول</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>فترة الصيانة</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>ضبط الطابعة</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>وحدة التحكم</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>خادم الوقت</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>ذاكرة USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>العلامة والعرض</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>التشغيل الأول عند الإقلاع التالي؟</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>سيتم حذف المستخدمين والقوائم والسجل والإعدادات عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>وحدة التحكم</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>الأعطال</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>الأنواع</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>جارٍ قراءة ذاكرة الأعطال</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>لم تتم قراءة ذاكرة الأعطال</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>عطل غير معروف</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>لا توجد أعطال مخزنة</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>عطل: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>البرنامج الثابت: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>الرقم التسلسلي: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>تغيير الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>المطلوب °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>المقيس °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>تمت الكتابة. وحدة التحكم لا تُرجع الجدول.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>كتابة فقط: وحدة التحكم لا تُرجع الجدول.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>نوع الطابعة</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>أمريكا</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>أنتاركتيكا</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>القطب الشمالي</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>المحيط الأطلسي</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>أستراليا</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>المحيط الهندي</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>المحيط الهادئ</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>ضبط التاريخ والوقت</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>هذا التاريخ غير موجود</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>وقت الشبكة: مفعّل</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>وقت الشبكة: معطّل</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>المنطقة الزمنية: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>المنطقة الزمنية: اختر الإقليم</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>الجهاز مقفل</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>أختام الاختبار لم تكن سليمة.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>لا يفتح قفل الجهاز إلا فني الخدمة.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>فتح القفل</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>تاريخ/وقت</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>قوة الضغط</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>العداد الكلي</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>قائمة التعبئة</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>طريقة التعقيم</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>جهاز التعقيم</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>بيانات الماسح</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>إعدادات الجهاز</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>تنسيق التاريخ</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>اللغة الثانية</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>اللغة الثالثة</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>وحدات إمبراطورية (°F، lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>الإخراج الصوتي</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>تسجيل خروج المستخدم بعد</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>سجل بيانات TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 من 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>خادم TCP، المنفذ %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>يحتوي سجل TCP على</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>قائمة التعبئة</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>طريقة التعقيم</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>جهاز التعقيم</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>بيانات الماسح</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>التوثيق</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 يوم</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 شهر</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>الأيام (1 إلى 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>الأشهر (1 إلى 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>تاريخ الانتهاء: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>الدفعات</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>أجهزة التعقيم</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>بيانات CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>المراجع</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>القائمة فارغة</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>حذف كل الإدخالات؟</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>تسجيل الدخول للاختبارات</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>قفل الإدخال</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>إعدادات المصنع</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>فتح قفل الجهاز</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>تبديل الشاشة</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>رمز خاطئ</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>للمسؤولين فقط</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>إظهار الرمز</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>قراءة القيمة المحددة</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>تسخين إلى %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>تبريد إلى %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>جاهز، المحدد %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>قوة الضغط</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>الذراع مغلق</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>الذراع مفتوح</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>زمن الختم</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>المتبقي</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>الزمن المحدد</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>لا يوجد ختم بعد</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>آخر ختم: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>درجة حرارة الختم</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>جارٍ الختم</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>انتهى الزمن، افتح الذراع</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>جارٍ تغيير درجة الحرارة</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>قيمة محددة جديدة: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>تم بلوغ عدد القطع</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>بدء من جديد</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>ممسوح ضوئيًا</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>اختبارات مستحقة</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>فحص الختم</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>اختبار التقشير</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>اختبار الحبر</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>اختبر الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>مفتاح الذراع معطوب</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>لم يُلتزم بزمن الختم</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>قوة الضغط خارج الحدود</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>درجة الحرارة خارج التفاوت</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>الذراع مفتوح لكن يوجد ضغط على الفكّين. التسخين متوقف.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>قوة الضغط %1، المسموح فوق %2 إلى أقل من %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>درجة الحرارة %1، المسموح فوق %2 إلى أقل من %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>الفكّان مغلقان مدة طويلة جدًا. افتح الذراع.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>فُتح الفكّان مبكرًا جدًا.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>فُتح الفكّان متأخرًا جدًا.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>قفل الإدخال: مفعّل</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>قفل الإدخال: معطّل</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>الوحدات: °F، lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>الوحدات: °C، N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>التفاوت: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>الاستعداد: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>الاستعداد: معطّل</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>ختم اختباري</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>فترات الاختبار</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>العبوة والعداد</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>بيانات العبوة</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>عداد القطع</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>بيانات التشغيل</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>إعدادات المصنع</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>الدفعات</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>أجهزة التعقيم</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>بيانات CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>المراجع</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>سجل التتبع</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>التوثيق</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>طابعة الملصقات</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>إعدادات الجهاز</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>إعادة الضبط إلى إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>سيتم حذف المستخدمين والقوائم والسجل والإعدادات، ثم يُعاد تشغيل الجهاز.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>تفاوت درجة الحرارة</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>شاشة التوقف بعد</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>قوة الضغط</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>إطفاء الشاشة</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>تشغيل الشاشة</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>صورة بدء HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>تبديل الشاشة غير متاح</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>العنوان غير صالح</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>القناع غير صالح</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>البوابة غير صالحة</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>مسار غير صالح (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>أدخل اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>المشاركة</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>الحالي: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>القناع</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>إلى سطر الإقلاع</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>تم ربط المشاركة</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>المشاركة غير مربوطة</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>يسري من التشغيل التالي</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>محفوظة، غير معروضة</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>الحساب محفوظ لـ %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>كتابة العنوان في سطر الإقلاع؟</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>سيُثبَّت العنوان %1. ثم يُعاد تشغيل الجهاز.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>بيانات التشغيل</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>إجمالي عدد القطع</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>عدد القطع الحالي</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>درجة الحرارة المحددة</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>زمن الختم</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>البخار</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>أكسيد الإيثيلين</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>بيروكسيد الهيدروجين</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>الفورمالديهايد</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>التشعيع</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>بيانات العبوة</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>جهاز التعقيم</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>طريقة التعقيم</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>بيانات الماسح كـ</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>القائمة فارغة.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>الكمية لكل عبوة</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>عداد القطع: العدد الحالي</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>عداد القطع: العدد المستهدف</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>عد تصاعدي</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>عد تنازلي</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>إنذار: مفعّل</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>إنذار: معطّل</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>إعادة العد: مفعّلة</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>إعادة العد: معطّلة</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>الآن: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>عداد القطع</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>العداد الكلي</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>طريقة التعقيم</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>جهاز التعقيم</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>قوة الضغط</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>بيانات الماسح</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>طابعة الملصقات</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>طباعة تجريبية</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>ملصق UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>باركود</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>كل ختمين</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>كل ختم</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>الملصق</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>عرض الحروف</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>ضيق</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>عرض الأشرطة</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>عدد النسخ</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>الطابعة جاهزة</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>لا توجد طابعة</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>عدد الملصقات</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>الموضع %1 يطبع</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>غير مسجّل الدخول</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>مسجّل الدخول</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>تم الخروج</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>فحص الختم</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>اختبار التقشير</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>اختبار الحبر</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>ضمن التفاوت</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>خارج التفاوت</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>قوة الضغط</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>زمن الختم</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>جارٍ الختم</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>أغلق الذراع</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>الختم الاختباري سليم</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>هل كيس الاختبار سليم؟</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>غير سليم</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>الختم الاختباري معيب</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>قفل الجهاز؟</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>ثاني كيس اختبار معيب على التوالي.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>لا تقفل</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>قوة الضغط %1، المسموح فوق %2 إلى أقل من %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>درجة الحرارة %1، المسموح فوق %2 إلى أقل من %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>الفكّان مغلقان مدة طويلة جدًا. افتح الذراع.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>فُتح الفكّان مبكرًا جدًا.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>فُتح الفكّان متأخرًا جدًا.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>أدخل الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>آخر مرة: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>لم يُختبر قط</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>فحص الختم</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>اختبار التقشير</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>اختبار الحبر</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>فترات الاختبار</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>جارٍ فحص حزمة ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>حزمة ntp غير مثبتة</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>جارٍ إزالة حزمة ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>تمت إزالة حزمة ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>لم تُفحص حزمة ntp</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>خادم الوقت</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>وقت الشبكة: غير معروف</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>وقت الشبكة: مفعّل</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>وقت الشبكة: معطّل</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>استعلام أدنى (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>أقصى (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>تمت الكتابة</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>كتابة</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>سجل التتبع</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>إلى ذاكرة USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>سجل التتبع فارغ</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>تم حفظ سجل التتبع</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>سجل التتبع موجود على ذاكرة USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>تعذّر نسخ سجل التتبع إلى ذاكرة USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>حذف سجل التتبع؟</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>سيتم حذف جميع الإدخالات (%1).</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>برنامج جديد على ذاكرة USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>لم يُعثر على برنامج جديد</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>جارٍ التحديث، لا تُطفئ الجهاز</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>اكتمل. سيُعاد تشغيل الجهاز.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>فشل التحديث. لم يُستبدل البرنامج.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>أدخل ذاكرة USB بها المجلد Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>جارٍ التصدير</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>تم تصدير الإعدادات إلى ذاكرة USB</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>فشل التصدير: تعذّر النسخ إلى ذاكرة USB</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>لم يُعثر على ذاكرة USB</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>جارٍ الاستيراد</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>تم الاستيراد. سيُعاد تشغيل الجهاز.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>فشل الاستيراد: تعذّر النسخ من ذاكرة USB</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>لا توجد نسخة احتياطية على ذاكرة USB</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>نسخ الإعدادات والقوائم احتياطيًا أو استعادتها</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>تم العثور على وصول الخدمة</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>تم العثور على وصول الشريك</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>لا يوجد وصول على ذاكرة USB</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>لم يُبحث عن وصول في ذاكرة USB</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>ذاكرة USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>ذاكرة USB موصولة</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>لا ذاكرة USB</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>البحث عن وصول</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>استيراد الإعدادات من ذاكرة USB؟</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>ملفات النسخة الاحتياطية تحل محل ملفات الجهاز. ثم يُعاد تشغيل الجهاز.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>الاسم من 1 إلى 8 أحرف.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>الرمز 5 أرقام بالضبط.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>الرمز بلا نقطة أو مسافة.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>هذا الرمز مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>مستخدم جديد</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>مسؤول</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>مشغّل</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>لا مستخدمين بعد</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>تعديل المستخدم</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>الرمز (5 أرقام)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>مسؤول: نعم</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>مسؤول: لا</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>حذف المستخدم؟</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
