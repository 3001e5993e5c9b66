<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>正在搜尋OEM資料</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>已匯入OEM資料</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>USB手指內沒有OEM資料</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>已還原原廠圖片</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM品牌已啟用</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>原廠品牌</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>品牌及顯示</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>螢幕保護</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>匯入OEM資料</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>重設OEM資料</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>已從USB手指匯入啟動畫面</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>USB手指內沒有啟動畫面</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>重新啟動裝置？</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>裝置會立即重新啟動。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>第%1點：%2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>實測 %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>實測溫度，第%1點</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>最高 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>首次啟動</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>保養週期</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>打印機調校</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>時間伺服器</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB手指</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>品牌及顯示</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>下次開機時執行首次啟動？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>用戶、清單、日誌及設定將在下次啟動時刪除。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>正在讀取故障記錄</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>未讀取故障記錄</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>未知故障</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>沒有故障記錄</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>故障：%1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>韌體：%1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>序號：%1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>更改序號</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>設定 °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>實測 °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>已寫入。控制器不會回傳表格。</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>只可寫入：控制器不會回傳表格。</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>打印機類型</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>美洲</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>南極洲</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>北極</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>大西洋</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>澳洲</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>印度洋</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>太平洋</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>設定日期及時間</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>此日期不存在</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>網絡時間：開</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>網絡時間：關</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>時區：%1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>時區：選擇地區</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>裝置已鎖定</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>測試封口不合格。</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>只有服務人員可解鎖裝置。</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>解鎖</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>總計數</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>包裝清單</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>掃描資料</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12小時制</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>第二語言</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>第三語言</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>英制單位（°F, lbf）</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>語音輸出</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>自動登出</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP記錄</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 / 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP伺服器，連接埠%1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP記錄內容</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>包裝清單</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>掃描資料</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>記錄</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1個月</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>日數（1～365）</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>月數（1～60）</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>到期日：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE資料</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>清單為空</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>刪除所有項目？</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>登入以進行測試</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>輸入鎖定</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>用戶清單</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>原廠設定</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>解鎖裝置</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>切換顯示器</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>只限管理員</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>正在讀取設定值</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>正在加熱至%1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>正在冷卻至%1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>就緒，設定%1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>壓桿閉合</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>壓桿打開</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口時間</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>尚未封口</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>上次封口：%1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>封口溫度</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>正在封口</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>時間到，請打開壓桿</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>正在更改溫度</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>新設定值：%1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>已達目標件數</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>已掃描</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>需進行測試</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口檢查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剝離測試</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水測試</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>是</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>立即測試</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>壓桿開關故障</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>封口時間不符</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>壓力超出範圍</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>溫度超出容差</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>壓桿打開但封口頭受壓。加熱已關閉。</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>壓力 %1，容許：高於%2且低於%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>溫度 %1，容許：高於%2且低於%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>封口頭閉合過久。請打開壓桿。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>封口頭過早打開。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>封口頭過遲打開。</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>輸入鎖定：開</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>輸入鎖定：關</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>單位：°F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>單位：°C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>容差：±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>待機：%1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>待機：關</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日期及時間</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>測試封口</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>測試週期</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>包裝及計數</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包裝資料</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>計件器</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>運作數據</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>原廠設定</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE資料</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>標籤打印機</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>還原原廠設定？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>用戶、清單、日誌及設定將被刪除，裝置隨後重新啟動。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>溫度容差</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>螢幕保護延時</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>關閉顯示</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>開啟顯示</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI啟動畫面</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>無法切換顯示器</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>地址無效</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>遮罩無效</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>閘道無效</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>路徑無效（//伺服器/共用）</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>輸入用戶名稱及密碼</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>靜態</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>使用中：%1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>寫入啟動命令行</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>共用已掛載</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>共用未掛載</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>下次啟動時生效</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>已儲存，不顯示</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>已儲存%1的帳戶</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>將地址寫入啟動命令行？</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>地址%1將被固定寫入，裝置隨後重新啟動。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>運作數據</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日期及時間</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>總件數</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>目前件數</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>設定溫度</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口時間</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>韌體版本</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>蒸汽</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>環氧乙烷</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>過氧化氫</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>甲醛</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>輻照</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包裝資料</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方式</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>掃描資料用作</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>清單為空。</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>每包數量</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>計件器：目前計數</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>計件器：目標件數</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>遞增計數</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>遞減計數</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>警報：開</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>警報：關</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>重新開始：開</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>重新開始：關</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>目前：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>計件器</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>總計數</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>參考號</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>掃描資料</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>標籤打印機</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>測試打印</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI標籤</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>每兩次封口</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>每次封口</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>字體寬度</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>條碼線寬</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>打印機就緒</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>無打印機</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>標籤數量</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>位置%1打印內容</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>未登入</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>已登入</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>已登出</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口檢查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剝離測試</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水測試</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>在容差內</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>超出容差</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口時間</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>封口中</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>請合上壓桿</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>測試封口合格</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>測試袋是否合格？</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>測試封口不合格</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>鎖定裝置？</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>連續第二個測試袋不合格。</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>不鎖定</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>壓力 %1，容許：高於%2且低於%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>溫度 %1，容許：高於%2且低於%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>封口頭閉合過久。請打開壓桿。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>封口頭過早打開。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>封口頭過遲打開。</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>輸入序號</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>每日</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>上次：%1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>從未測試</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口檢查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剝離測試</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水測試</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>測試週期</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>正在檢查ntp套件</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp套件未安裝</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>正在移除ntp套件</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp套件已移除</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp套件未檢查</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>時間伺服器</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>網絡時間：未知</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>網絡時間：開</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>網絡時間：關</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>最短輪詢（s）</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>最長（min）</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>已寫入</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>寫入</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>存到USB手指</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>日誌為空</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>日誌已儲存</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>日誌已存到USB手指。</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>日誌無法複製到USB手指。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>刪除日誌？</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>將刪除全部%1項記錄。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>USB手指內有新軟件</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>找不到新軟件</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>正在更新，請勿關機</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>完成。裝置正在重新啟動。</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>更新失敗。軟件未被替換。</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>請插入含Upgrade資料夾的USB手指</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>正在匯出</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>設定已匯出到USB手指</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>匯出失敗：無法複製到USB手指</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>找不到USB手指</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>正在匯入</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>已匯入。裝置正在重新啟動。</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>匯入失敗：無法從USB手指複製</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>USB手指內沒有備份</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>備份或還原設定及清單</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>已找到服務權限</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>已找到合作夥伴權限</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>USB手指內沒有權限</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>未在USB手指搜尋權限</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB手指</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>USB手指已插入</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>沒有USB手指</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>搜尋權限</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>從USB手指匯入設定？</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>備份檔案將取代裝置上的檔案，裝置隨後重新啟動。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>名稱須為1至8個字元。</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>密碼須為5位數字。</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>密碼不可含句號或空格。</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>此密碼已被使用。</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>新用戶</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>暫無用戶</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>編輯用戶</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>密碼（5位數字）</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>管理員：是</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>管理員：否</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>刪除用戶？</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
