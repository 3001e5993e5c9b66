<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Đang tìm dữ liệu OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Đã cài dữ liệu OEM</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Không có dữ liệu OEM trên USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Đã khôi phục ảnh gốc</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Thương hiệu OEM đang bật</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Thương hiệu gốc</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Thương hiệu và hiển thị</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Bảo vệ màn hình</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Tải dữ liệu OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Đặt lại dữ liệu OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Đã lấy ảnh khởi động từ USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Không có ảnh khởi động trên USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Khởi động lại thiết bị?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Thiết bị sẽ khởi động lại ngay.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Điểm %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Đo được %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Nhiệt độ đo được, điểm %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Tối đa 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Khởi động lần đầu</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Chu kỳ bảo trì</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Căn chỉnh máy in</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Bộ điều khiển</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Máy chủ giờ</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Thương hiệu và hiển thị</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Giám sát</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Khởi động lần đầu khi bật lần tới?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Người dùng, danh sách, nhật ký và cài đặt sẽ bị xóa khi khởi động lần tới.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Bộ điều khiển</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Bảng</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Đang đọc bộ nhớ lỗi</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Chưa đọc bộ nhớ lỗi</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Không có lỗi được lưu</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Đọc</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Số sê-ri: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Đổi số sê-ri</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Đặt °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Đo °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Đã ghi. Bộ điều khiển không gửi lại bảng.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Chỉ ghi: bộ điều khiển không gửi lại bảng.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Loại thiết bị</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Loại máy in</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Thứ Hai</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Thứ Ba</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Thứ Tư</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thứ Năm</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Thứ Sáu</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Thứ Bảy</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Chủ Nhật</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Châu Mỹ</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Nam Cực</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Bắc Cực</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Đại Tây Dương</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Châu Úc</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Ấn Độ Dương</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Thái Bình Dương</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Đặt ngày và giờ</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Năm</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Ngày này không tồn tại</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Giờ mạng: bật</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Giờ mạng: tắt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Múi giờ: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Múi giờ: chọn khu vực</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Thiết bị bị khóa</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Các lần hàn thử không đạt.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Chỉ bộ phận dịch vụ mới mở khóa được thiết bị.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Mở khóa</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Ngày/giờ</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Lực ép</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Bộ đếm tổng</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Danh sách đóng gói</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Ngày hết hạn</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Phương pháp tiệt trùng</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dữ liệu quét</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Cài đặt thiết bị</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Định dạng ngày</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Đồng hồ 12 giờ</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Ngôn ngữ thứ hai</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Ngôn ngữ thứ ba</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Đơn vị Anh (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Giọng nói</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Đăng xuất người dùng sau</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Bản ghi TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 trên 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Máy chủ TCP, cổng %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Bản ghi TCP gồm</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Danh sách đóng gói</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Ngày hết hạn</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Phương pháp tiệt trùng</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dữ liệu quét</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Hồ sơ</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 ngày</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 tháng</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Hạn sử dụng</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Ngày (1 đến 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Tháng (1 đến 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Ngày hết hạn: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dữ liệu CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Danh sách trống</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Xóa tất cả mục?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Đăng nhập để kiểm tra</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Khóa nhập</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Danh sách người dùng</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Cài đặt gốc</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Mở khóa thiết bị</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Chuyển màn hình</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Sai mã</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Chỉ dành cho quản trị viên</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Hiện mã</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Xóa</translation>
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
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Đang đọc giá trị đặt</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Gia nhiệt đến %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Làm nguội đến %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Sẵn sàng, đặt %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Lực ép</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Tay gạt đóng</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Tay gạt mở</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Thời gian hàn</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Còn lại</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Thời gian đặt</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Chưa hàn</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Lần hàn cuối: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Nhiệt độ hàn</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Đang hàn</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Hết thời gian, mở tay gạt</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Đang đổi nhiệt độ</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Giá trị đặt mới: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Đã đạt số lượng</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Đã quét</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Cần kiểm tra</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kiểm tra mối hàn</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Thử bóc tách</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Thử mực</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>có</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>không</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Công tắc tay gạt hỏng</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Không đảm bảo thời gian hàn</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Lực ép ngoài giới hạn</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Nhiệt độ ngoài dung sai</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Tay gạt mở nhưng có lực trên má hàn. Đã tắt gia nhiệt.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Lực ép %1, cho phép trên %2 đến dưới %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Nhiệt độ %1, cho phép trên %2 đến dưới %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Má hàn đóng quá lâu. Mở tay gạt.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Má hàn mở quá sớm.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Má hàn mở quá muộn.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Khóa nhập: bật</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Khóa nhập: tắt</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Đơn vị: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Đơn vị: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Dung sai: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Chờ: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Chờ: tắt</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Ngày và giờ</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Hàn thử</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Chu kỳ kiểm tra</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Giám sát</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Gói và bộ đếm</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dữ liệu gói</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Hạn sử dụng</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Bộ đếm sản phẩm</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dữ liệu vận hành</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Cài đặt gốc</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dữ liệu CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Máy in nhãn</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Cài đặt thiết bị</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Khôi phục cài đặt gốc?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Người dùng, danh sách, nhật ký và cài đặt sẽ bị xóa. Sau đó thiết bị khởi động lại.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Dung sai nhiệt độ</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Bảo vệ màn hình sau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>tắt</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Giám sát</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Lực ép</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Tắt màn hình</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Bật màn hình</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Ảnh khởi động HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Không hỗ trợ chuyển màn hình</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Địa chỉ sai</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Mặt nạ sai</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Gateway sai</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Đường dẫn sai (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Nhập tên người dùng và mật khẩu</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Đang dùng: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mặt nạ</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Vào dòng khởi động</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Đã kết nối chia sẻ</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Chưa kết nối chia sẻ</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Áp dụng từ lần khởi động tới</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Miền</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>đã lưu, không hiển thị</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Đã lưu tài khoản cho %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Ghi địa chỉ vào dòng khởi động?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Địa chỉ %1 sẽ được cố định. Sau đó thiết bị khởi động lại.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dữ liệu vận hành</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Ngày và giờ</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Tổng số sản phẩm</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Số sản phẩm hiện tại</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Nhiệt độ đặt</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Thời gian hàn</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Hơi nước</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ethylen oxit</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Hydro peroxit</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Chiếu xạ</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dữ liệu gói</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Phương pháp tiệt trùng</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Dữ liệu quét làm</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Danh sách trống.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Số lượng mỗi gói</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Bộ đếm: số hiện tại</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Bộ đếm: số mục tiêu</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Đếm lên</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Đếm xuống</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Báo động: bật</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Báo động: tắt</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Đếm lại: bật</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Đếm lại: tắt</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Hiện tại: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Ngày hết hạn</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lô</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Bộ đếm sản phẩm</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Bộ đếm tổng</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Phương pháp tiệt trùng</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Máy tiệt trùng</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Lực ép</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dữ liệu quét</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Sử dụng</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Máy in nhãn</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>In thử</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Nhãn UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>In</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>mỗi 2 lần hàn</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>mỗi lần hàn</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Độ rộng chữ</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>rộng</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>hẹp</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Độ rộng vạch</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Số bản</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Máy in sẵn sàng</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Không có máy in</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Số nhãn</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Vị trí %1 in</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Chưa đăng nhập</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Đã đăng nhập</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Đã đăng xuất</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kiểm tra mối hàn</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Thử bóc tách</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Thử mực</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>trong dung sai</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>ngoài dung sai</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Lực ép</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Thời gian hàn</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Đang hàn</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Đóng tay gạt</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Hàn thử đạt</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Túi thử có đạt không?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Không đạt</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Đạt</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Hàn thử không đạt</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Khóa máy?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Túi thử lỗi thứ hai liên tiếp.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Không khóa</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Lực ép %1, cho phép trên %2 đến dưới %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Nhiệt độ %1, cho phép trên %2 đến dưới %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Má hàn đóng quá lâu. Mở tay gạt.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Má hàn mở quá sớm.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Má hàn mở quá muộn.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Nhập số sê-ri</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>hằng ngày</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>hằng tuần</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>hằng tháng</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>hằng năm</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Lần cuối: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Chưa kiểm tra</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Kiểm tra mối hàn</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Thử bóc tách</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Thử mực</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Chu kỳ kiểm tra</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Đang kiểm tra gói ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Chưa cài gói ntp</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Đang gỡ gói ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Đã gỡ gói ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Chưa kiểm tra gói ntp</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Máy chủ giờ</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Giờ mạng: không rõ</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Giờ mạng: bật</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Giờ mạng: tắt</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Thử</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Truy vấn min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Đã ghi</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Ghi</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Sang USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Nhật ký trống</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Đã lưu nhật ký</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Nhật ký đã có trên USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Không sao chép được nhật ký sang USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Xóa nhật ký?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Tất cả %1 mục sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Đang tìm</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Có phần mềm mới trên USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Không tìm thấy phần mềm mới</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Đang cập nhật, không tắt máy</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Xong. Thiết bị khởi động lại.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Cập nhật thất bại. Phần mềm chưa được thay thế.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Cắm USB có thư mục Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Cập nhật</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Đang xuất</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Đã xuất cài đặt sang USB</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Xuất thất bại: không sao chép được sang USB</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Không tìm thấy USB</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Đang nhập</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Đã nhập. Thiết bị khởi động lại.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Nhập thất bại: không sao chép được từ USB</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Không có bản sao lưu trên USB</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Sao lưu hoặc khôi phục cài đặt và danh sách</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Đang tìm</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Tìm thấy truy cập dịch vụ</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Tìm thấy truy cập đối tác</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Không có truy cập trên USB</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Chưa tìm truy cập trên USB</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Đã cắm USB</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Không có USB</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Tìm truy cập</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Nhập cài đặt từ USB?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Tệp sao lưu sẽ thay thế tệp của thiết bị. Sau đó thiết bị khởi động lại.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Tên có 1 đến 8 ký tự.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Mã có đúng 5 chữ số.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Mã không có dấu chấm và khoảng trắng.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Mã này đã được dùng.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Người dùng mới</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Người vận hành</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Chưa có người dùng</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Sửa người dùng</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Mã (5 chữ số)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Quản trị viên: có</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Quản trị viên: không</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Xóa người dùng?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Hủy</translation>
    </message>
</context>
</TS>
