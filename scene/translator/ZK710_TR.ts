<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEM verileri aranıyor</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM verileri yüklendi</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>USB bellekte OEM verisi yok</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Fabrika görüntüleri geri yüklendi</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM markalama etkin</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Fabrika markalaması</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Markalama ve ekran</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Ekran koruyucu</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEM verilerini yükle</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEM verilerini sıfırla</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Açılış görüntüleri USB bellekten alındı</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>USB bellekte açılış görüntüsü yok</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Cihaz yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Cihaz hemen yeniden başlayacak.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Nokta %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Ölçülen %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Gir</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Ölçülen sıcaklık, nokta %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>En fazla 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>İlk başlatma</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Bakım aralığı</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Yazıcı ayarı</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Denetleyici</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Zaman sunucusu</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB bellek</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Markalama ve ekran</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Sonraki açılışta ilk başlatma yapılsın mı?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Kullanıcılar, listeler, olay günlüğü ve ayarlar sonraki başlatmada silinir.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Denetleyici</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Hatalar</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tipler</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Hata belleği okunuyor</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Hata belleği okunmadı</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Kayıtlı hata yok</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Oku</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Ürün yazılımı: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Seri numarası: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Seri numarasını değiştir</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Hedef °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Ölçülen °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Yazıldı. Denetleyici tabloyu geri bildirmiyor.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Yalnızca yazma: denetleyici tabloyu geri bildirmiyor.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Cihaz tipi</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Yazıcı tipi</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Pazar</translation>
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
        <translation>Antarktika</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktik</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asya</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantik</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Avrupa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Hint Okyanusu</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pasifik</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Tarih ve saat ayarı</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Böyle bir tarih yok</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Ağ saati: açık</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Ağ saati: kapalı</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Saat dilimi: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Saat dilimi: bölge seçin</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Cihaz kilitli</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Test mühürlemeleri uygun değildi.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Cihazın kilidini yalnızca servis açabilir.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Kilidi aç</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Baskı kuvveti</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Toplam sayaç</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Paket listesi</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizasyon yöntemi</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizatör</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Tarayıcı verileri</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Tarih biçimi</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>İkinci dil</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Üçüncü dil</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>İngiliz birimleri (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Sesli çıktı</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Otomatik çıkış</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP kaydı</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 / 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP sunucusu, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP kaydı içeriği</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Paket listesi</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizasyon yöntemi</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizatör</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Tarayıcı verileri</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokümantasyon</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 ay</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Raf ömrü</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Gün (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Ay (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Son kullanma tarihi: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Lotlar</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Metinler</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizatörler</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE verileri</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referanslar</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Liste boş</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Tüm girişler silinsin mi?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Testler için oturum açın</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Tuş kilidi</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Kullanıcı listesi</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Cihazın kilidini aç</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Monitörü değiştir</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Yanlış kod</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Yalnızca yöneticiler</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Kodu göster</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Hedef değer okunuyor</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Isıtılıyor: %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Soğutuluyor: %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Hazır, hedef %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Baskı kuvveti</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Kol kapalı</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Kol açık</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Mühürleme süresi</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Hedef süre</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Mühürleme yok</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Son mühürleme: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Mühürleme sıcaklığı</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Mühürleniyor</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Süre doldu, kolu açın</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Sıcaklık değiştiriliyor</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Yeni hedef değer: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Hedef adede ulaşıldı</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Yeniden başla</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Tarandı</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Bekleyen testler</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Mühür kontrolü</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Soyma testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mürekkep testi</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Şimdi test et</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Kol anahtarı arızalı</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Mühürleme süresine uyulmadı</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Baskı kuvveti sınır dışında</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Sıcaklık tolerans dışında</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Kol açık, ancak çenelerde baskı var. Isıtma kapalı.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Baskı kuvveti %1, izin verilen: %2 üstü, %3 altı</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Sıcaklık %1, izin verilen: %2 üstü, %3 altı</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Çeneler çok uzun süre kapalı. Kolu açın.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Çeneler çok erken açıldı.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Çeneler çok geç açıldı.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Tuş kilidi: açık</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Tuş kilidi: kapalı</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Birimler: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Birimler: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerans: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Bekleme: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Bekleme: kapalı</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testler</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Test mühürlemesi</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Test aralıkları</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Paket ve sayaç</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Paket verileri</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Raf ömrü</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Adet sayacı</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Çalışma verileri</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listeler</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Lotlar</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Metinler</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizatörler</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE verileri</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referanslar</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokümantasyon</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiket yazıcısı</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Fabrika ayarlarına dönülsün mü?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Kullanıcılar, listeler, olay günlüğü ve ayarlar silinir. Ardından cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Sıcaklık toleransı</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Ekran koruyucu süresi</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>kapalı</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Baskı kuvveti</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Ekranı kapat</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Ekranı aç</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI açılış görüntüsü</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitör değiştirme kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Geçersiz adres</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Geçersiz maske</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Geçersiz ağ geçidi</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Geçersiz yol (//sunucu/paylaşım)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Kullanıcı ve parola girin</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statik</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Kullanımda: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Önyükleme satırına</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Paylaşım bağlandı</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Paylaşım bağlı değil</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Sonraki başlatmadan itibaren geçerli</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Etki alanı</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>kaydedildi, gösterilmiyor</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>%1 için hesap kaydedildi</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Adres önyükleme satırına yazılsın mı?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>%1 adresi kalıcı olarak yazılır. Ardından cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Çalışma verileri</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Toplam adet</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Güncel adet</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Hedef sıcaklık</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Mühürleme süresi</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Ürün yazılımı sürümü</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Buhar</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etilen oksit</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Hidrojen peroksit</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehit</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Işınlama</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Paket verileri</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizatör</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizasyon yöntemi</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Tarayıcı verisi alanı</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Liste boş.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Belirtilmedi</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Paket başına adet</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Adet sayacı: değer</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Adet sayacı: hedef</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>İleri say</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Geri say</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: açık</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: kapalı</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Yeniden başlatma: açık</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Yeniden başlatma: kapalı</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Şu an: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Adet sayacı</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Toplam sayaç</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizasyon yöntemi</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizatör</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Baskı kuvveti</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Tarayıcı verileri</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiket yazıcısı</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Test baskısı</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI etiketi</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Baskı</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>her ikinci mühürlemede</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>her mühürlemede</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Karakter genişliği</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>geniş</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>dar</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Çubuk genişliği</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Yazıcı hazır</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Yazıcı yok</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Etiket sayısı</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Alan %1 içeriği</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Giriş yapılmadı</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Çıkış yapıldı</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Mühür kontrolü</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Soyma testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mürekkep testi</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>tolerans içinde</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>tolerans dışında</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Baskı kuvveti</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Mühürleme süresi</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Mühürleniyor</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Kolu kapatın</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Test mühürlemesi uygun</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Test poşeti uygun mu?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Uygun değil</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Uygun</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Test mühürlemesi hatalı</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Makine kilitlensin mi?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Art arda ikinci hatalı test poşeti.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Kilitleme</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Baskı kuvveti %1, izin verilen: %2 üstü, %3 altı</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Sıcaklık %1, izin verilen: %2 üstü, %3 altı</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Çeneler çok uzun süre kapalı. Kolu açın.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Çeneler çok erken açıldı.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Çeneler çok geç açıldı.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Seri numarasını girin</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>haftalık</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>aylık</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>yıllık</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Son: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Hiç test edilmedi</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Mühür kontrolü</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Soyma testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mürekkep testi</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Test aralıkları</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp paketi kontrol ediliyor</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp paketi yüklü değil</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp paketi kaldırılıyor</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp paketi kaldırıldı</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp paketi kontrol edilmedi</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Zaman sunucusu</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Ağ saati: bilinmiyor</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Ağ saati: açık</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Ağ saati: kapalı</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kontrol et</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test et</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Sorgu min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>maks. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Yazıldı</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Yaz</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>USB belleğe</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Olay günlüğü boş</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Olay günlüğü kaydedildi</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Olay günlüğü USB bellekte.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Olay günlüğü USB belleğe kopyalanamadı.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Olay günlüğü silinsin mi?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>%1 kaydın tümü silinecek.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Aranıyor</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>USB bellekte yeni yazılım var</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Yeni yazılım bulunamadı</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Güncelleniyor, kapatmayın</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Tamamlandı. Cihaz yeniden başlıyor.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Güncelleme başarısız. Yazılım değiştirilmedi.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Upgrade klasörlü USB belleği takın</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Ayarlar USB belleğe aktarıldı</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Dışa aktarma başarısız: USB belleğe kopyalanamadı</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB bellek bulunamadı</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>İçe aktarılıyor</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>İçe aktarıldı. Cihaz yeniden başlıyor.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>İçe aktarma başarısız: USB bellekten kopyalanamadı</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>USB bellekte yedek yok</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Ayarları ve listeleri yedekle veya geri yükle</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Aranıyor</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Servis erişimi bulundu</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>İş ortağı erişimi bulundu</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>USB bellekte erişim verisi yok</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>USB bellekte erişim aranmadı</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB bellek</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>USB bellek takılı</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>USB bellek yok</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Erişim ara</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Ayarlar USB bellekten içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Yedek dosyaları cihazdakilerin yerine geçer. Ardından cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Ad 1 ile 8 karakter olmalı.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Kod tam olarak 5 haneli olmalı.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kodda nokta ve boşluk olmamalı.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Bu kod zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Yeni kullanıcı</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Henüz kullanıcı yok</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Kullanıcıyı düzenle</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kod (5 hane)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Yönetici: evet</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Yönetici: hayır</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Kullanıcı silinsin mi?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
