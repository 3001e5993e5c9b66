<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>กำลังค้นหาข้อมูล OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>ติดตั้งข้อมูล OEM แล้ว</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>ไม่มีข้อมูล OEM ในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>กู้คืนภาพจากโรงงานแล้ว</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>แบรนด์ OEM ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>แบรนด์จากโรงงาน</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>แบรนด์และการแสดงผล</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>รีสตาร์ท</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>โลโก้</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>ภาพพักหน้าจอ</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>โหลดข้อมูล OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>รีเซ็ตข้อมูล OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>นำภาพเริ่มต้นจากแฟลชไดรฟ์แล้ว</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>ไม่มีภาพเริ่มต้นในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>ความสว่าง</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>รีสตาร์ทเครื่อง?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>เครื่องจะรีสตาร์ททันที</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>การสอบเทียบ</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>จุด %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>วัดได้ %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>ป้อน</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>อุณหภูมิที่วัดได้ จุด %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>สูงสุด 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>เริ่มครั้งแรก</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>รอบการบำรุงรักษา</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>ปรับตั้งเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>ตัวควบคุม</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>เซิร์ฟเวอร์เวลา</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>แฟลชไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>แบรนด์และการแสดงผล</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>การเฝ้าติดตาม</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>เริ่มครั้งแรกเมื่อเปิดเครื่องครั้งถัดไป?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>ผู้ใช้ รายการ บันทึกเหตุการณ์ และการตั้งค่าจะถูกลบเมื่อเริ่มเครื่องครั้งถัดไป</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>ตัวควบคุม</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>กำลังอ่านหน่วยความจำข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>ยังไม่ได้อ่านหน่วยความจำข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>ข้อผิดพลาดไม่รู้จัก</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>ไม่มีข้อผิดพลาดที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>ข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>อ่าน</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>เฟิร์มแวร์: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>หมายเลขซีเรียล: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>เปลี่ยนหมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>ค่าตั้ง °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>วัดได้ °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>เขียนแล้ว ตัวควบคุมไม่ส่งตารางกลับมา</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>เขียนอย่างเดียว: ตัวควบคุมไม่ส่งตารางกลับมา</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>เขียน</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>ประเภทเครื่อง</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>ประเภทเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>แอฟริกา</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>อเมริกา</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>แอนตาร์กติกา</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>อาร์กติก</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>เอเชีย</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>แอตแลนติก</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>ออสเตรเลีย</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>ยุโรป</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>มหาสมุทรอินเดีย</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>แปซิฟิก</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>ตั้งวันที่และเวลา</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>ปี</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>ไม่มีวันที่นี้</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>เวลาเครือข่าย: เปิด</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>เวลาเครือข่าย: ปิด</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>เขตเวลา: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>เขตเวลา: เลือกภูมิภาค</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>เครื่องถูกล็อก</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>การซีลทดสอบไม่ผ่าน</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>เฉพาะฝ่ายบริการเท่านั้นที่ปลดล็อกเครื่องได้</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>ปลดล็อก</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>วันที่/เวลา</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>แรงกด</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>ตัวนับรวม</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>รายการบรรจุ</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>วันหมดอายุ</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>วิธีสเตอริไลซ์</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>ข้อมูลสแกนเนอร์</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>ตั้งค่าเครื่อง</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>รูปแบบวันที่</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>นาฬิกา 12 ชั่วโมง</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>ภาษาที่สอง</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>ภาษาที่สาม</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>หน่วยอิมพีเรียล (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>เสียงพูด</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>ออกจากระบบผู้ใช้หลัง</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>ระเบียน TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 จาก 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>เซิร์ฟเวอร์ TCP พอร์ต %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>ระเบียน TCP ประกอบด้วย</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>รายการบรรจุ</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>วันหมดอายุ</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>วิธีสเตอริไลซ์</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>ข้อมูลสแกนเนอร์</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>การบันทึกข้อมูล</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 วัน</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 เดือน</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>อายุการเก็บ</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>วัน (1 ถึง 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>เดือน (1 ถึง 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>วันหมดอายุ: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>ข้อมูล CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>รายการว่าง</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>ลบรายการทั้งหมด?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>เข้าสู่ระบบเพื่อทดสอบ</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>ล็อกการป้อน</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>รายชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>ค่าจากโรงงาน</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>ปลดล็อกเครื่อง</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>สลับจอภาพ</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>รหัสไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>สำหรับผู้ดูแลระบบเท่านั้น</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>แสดงรหัส</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>กำลังอ่านค่าตั้ง</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>ทำความร้อนถึง %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>ทำความเย็นถึง %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>พร้อม ค่าตั้ง %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>แรงกด</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>คันโยกปิด</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>คันโยกเปิด</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>เวลาซีล</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>เวลาที่ตั้ง</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>ยังไม่มีการซีล</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>ซีลล่าสุด: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>อุณหภูมิซีล</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>กำลังซีล</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>ครบเวลา เปิดคันโยก</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>กำลังเปลี่ยนอุณหภูมิ</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>ค่าตั้งใหม่: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>ครบจำนวนชิ้นแล้ว</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>สแกนแล้ว</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>ถึงกำหนดทดสอบ</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>ตรวจรอยซีล</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ทดสอบการลอก</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>ทดสอบหมึก</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>ทดสอบเลย</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>สวิตช์คันโยกชำรุด</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>ไม่เป็นไปตามเวลาซีล</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>แรงกดอยู่นอกขีดจำกัด</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>อุณหภูมินอกเกณฑ์</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>คันโยกเปิดแต่มีแรงกดที่หัวซีล ปิดการให้ความร้อนแล้ว</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>แรงกด %1 ต้องมากกว่า %2 และน้อยกว่า %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>อุณหภูมิ %1 ต้องมากกว่า %2 และน้อยกว่า %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>หัวซีลปิดนานเกินไป เปิดคันโยก</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>หัวซีลเปิดเร็วเกินไป</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>หัวซีลเปิดช้าเกินไป</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>ล็อกการป้อน: เปิด</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>ล็อกการป้อน: ปิด</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>หน่วย: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>หน่วย: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>ค่าคลาดเคลื่อน: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>สแตนด์บาย: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>สแตนด์บาย: ปิด</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>การสอบเทียบ</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>การทดสอบ</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>ซีลทดสอบ</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>รอบการทดสอบ</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>การเฝ้าติดตาม</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>บรรจุภัณฑ์และตัวนับ</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>ข้อมูลบรรจุภัณฑ์</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>อายุการเก็บ</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>ตัวนับชิ้น</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>ข้อมูลการทำงาน</translation>
    </message>
    <message>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>ค่าจากโรงงาน</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>ข้อมูล CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>การติดตั้ง</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>การบันทึกข้อมูล</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>เครื่องพิมพ์ฉลาก</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>ตั้งค่าเครื่อง</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>รีเซ็ตเป็นค่าจากโรงงาน?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>ผู้ใช้ รายการ บันทึกเหตุการณ์ และการตั้งค่าจะถูกลบ จากนั้นเครื่องจะรีสตาร์ท</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>ค่าคลาดเคลื่อนอุณหภูมิ</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>ภาพพักหน้าจอหลัง</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>การเฝ้าติดตาม</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>แรงกด</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>ปิดจอ</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>เปิดจอ</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>ภาพเริ่มต้น HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>สลับจอภาพไม่ได้</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>ที่อยู่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>มาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>เกตเวย์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>พาธไม่ถูกต้อง (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>ป้อนชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>โฟลเดอร์แชร์</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>ใช้งานอยู่: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>มาสก์</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>เกตเวย์</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>ลงบรรทัดบูต</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>เมานต์แชร์แล้ว</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>ยังไม่ได้เมานต์แชร์</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>พาธ</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>มีผลเมื่อเริ่มเครื่องครั้งถัดไป</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>โดเมน</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>บันทึกแล้ว ไม่แสดง</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>บันทึกบัญชีสำหรับ %1 แล้ว</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>เขียนที่อยู่ลงบรรทัดบูต?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>ที่อยู่ %1 จะถูกกำหนดตายตัว จากนั้นเครื่องจะรีสตาร์ท</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>ข้อมูลการทำงาน</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>จำนวนชิ้นทั้งหมด</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>จำนวนชิ้นปัจจุบัน</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>อุณหภูมิที่ตั้ง</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>เวลาซีล</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>ไอน้ำ</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>เอทิลีนออกไซด์</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>ไฮโดรเจนเปอร์ออกไซด์</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>ฟอร์มาลดีไฮด์</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>การฉายรังสี</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>ข้อมูลบรรจุภัณฑ์</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>วิธีสเตอริไลซ์</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>ข้อมูลสแกนเนอร์เป็น</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>รายการว่าง</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>ไม่ระบุ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>จำนวนต่อบรรจุภัณฑ์</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>ตัวนับชิ้น: ค่าปัจจุบัน</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>ตัวนับชิ้น: จำนวนเป้าหมาย</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>นับขึ้น</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>นับลง</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>เตือน: เปิด</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>เตือน: ปิด</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>นับใหม่: เปิด</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>นับใหม่: ปิด</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>ตอนนี้: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>วันหมดอายุ</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ล็อต</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>ตัวนับชิ้น</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>ตัวนับรวม</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>วิธีสเตอริไลซ์</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>เครื่องสเตอริไลซ์</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>แรงกด</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>ข้อมูลสแกนเนอร์</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>การใช้งาน</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>เครื่องพิมพ์ฉลาก</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>พิมพ์ทดสอบ</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>ฉลาก UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>บาร์โค้ด</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>การพิมพ์</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>ทุก 2 ครั้งที่ซีล</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>ทุกครั้งที่ซีล</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>ฉลาก</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>ความกว้างตัวอักษร</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>กว้าง</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>แคบ</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>ความกว้างแท่ง</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>จำนวนสำเนา</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>เครื่องพิมพ์พร้อม</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>ไม่มีเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>จำนวนฉลาก</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>ตำแหน่ง %1 พิมพ์</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>ยังไม่ได้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>เข้าสู่ระบบแล้ว</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>ออกจากระบบแล้ว</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>ตรวจรอยซีล</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ทดสอบการลอก</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>ทดสอบหมึก</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>อยู่ในเกณฑ์</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>นอกเกณฑ์</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>แรงกด</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>เวลาซีล</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>กำลังซีล</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>ปิดคันโยก</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>ซีลทดสอบผ่าน</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>ซองทดสอบผ่านหรือไม่?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>ไม่ผ่าน</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>ผ่าน</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>ซีลทดสอบไม่ผ่าน</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>ล็อกเครื่อง?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>ซองทดสอบไม่ผ่านเป็นครั้งที่สองติดกัน</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>ไม่ล็อก</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>แรงกด %1 ต้องมากกว่า %2 และน้อยกว่า %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>อุณหภูมิ %1 ต้องมากกว่า %2 และน้อยกว่า %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>หัวซีลปิดนานเกินไป เปิดคันโยก</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>หัวซีลเปิดเร็วเกินไป</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>หัวซีลเปิดช้าเกินไป</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>ป้อนหมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>นำไปใช้</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>รายเดือน</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>รายปี</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>ล่าสุด: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>ยังไม่เคยทดสอบ</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>ตรวจรอยซีล</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ทดสอบการลอก</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>ทดสอบหมึก</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>รอบการทดสอบ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>กำลังตรวจสอบแพ็กเกจ ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ไม่ได้ติดตั้งแพ็กเกจ ntp</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>กำลังลบแพ็กเกจ ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ลบแพ็กเกจ ntp แล้ว</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ยังไม่ได้ตรวจสอบแพ็กเกจ ntp</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>เซิร์ฟเวอร์เวลา</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>เวลาเครือข่าย: ไม่ทราบ</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>เวลาเครือข่าย: เปิด</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>เวลาเครือข่าย: ปิด</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>ลบออก</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>ทดสอบ</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>โพลต่ำสุด (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>สูงสุด (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>เขียนแล้ว</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>เขียน</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>ไปยังแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>ไม่มีบันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>จัดเก็บบันทึกเหตุการณ์แล้ว</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>จัดเก็บไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>บันทึกเหตุการณ์อยู่ในแฟลชไดรฟ์ USB แล้ว</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>คัดลอกบันทึกเหตุการณ์ไปยังแฟลชไดรฟ์ USB ไม่ได้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>ลบบันทึกเหตุการณ์?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>รายการทั้งหมด %1 รายการจะถูกลบ</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>กำลังค้นหา</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>มีซอฟต์แวร์ใหม่ในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>ไม่พบซอฟต์แวร์ใหม่</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>กำลังอัปเดต ห้ามปิดเครื่อง</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>เสร็จสิ้น เครื่องจะรีสตาร์ท</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>อัปเดตไม่สำเร็จ ซอฟต์แวร์ไม่ถูกแทนที่</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>เสียบแฟลชไดรฟ์ที่มีโฟลเดอร์ Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>เปรียบเทียบ</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>อัปเดต</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>กำลังส่งออก</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>ส่งออกการตั้งค่าไปยังแฟลชไดรฟ์แล้ว</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>ส่งออกไม่สำเร็จ: คัดลอกไปยังแฟลชไดรฟ์ไม่ได้</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>ไม่พบแฟลชไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>กำลังนำเข้า</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>นำเข้าแล้ว เครื่องจะรีสตาร์ท</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>นำเข้าไม่สำเร็จ: คัดลอกจากแฟลชไดรฟ์ไม่ได้</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>ไม่มีข้อมูลสำรองในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>สำรองหรือกู้คืนการตั้งค่าและรายการ</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>กำลังค้นหา</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>พบสิทธิ์เข้าถึงของฝ่ายบริการ</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>พบสิทธิ์เข้าถึงของพาร์ทเนอร์</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>ไม่มีสิทธิ์เข้าถึงในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>ยังไม่ได้ค้นหาสิทธิ์เข้าถึงในแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>แฟลชไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>เสียบแฟลชไดรฟ์อยู่</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>ไม่มีแฟลชไดรฟ์</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>ค้นหาสิทธิ์เข้าถึง</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>นำเข้าการตั้งค่าจากแฟลชไดรฟ์?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>ไฟล์สำรองจะแทนที่ไฟล์ของเครื่อง จากนั้นเครื่องจะรีสตาร์ท</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>ชื่อมี 1 ถึง 8 ตัวอักษร</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>รหัสต้องมี 5 หลักพอดี</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>รหัสห้ามมีจุดหรือช่องว่าง</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>รหัสนี้มีผู้ใช้แล้ว</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>ผู้ใช้ใหม่</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>ยังไม่มีผู้ใช้</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>รหัส (5 หลัก)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>ผู้ดูแลระบบ: ใช่</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>ผู้ดูแลระบบ: ไม่ใช่</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>ลบผู้ใช้?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
</TS>
