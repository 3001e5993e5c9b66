<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>正在查找OEM数据</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>已导入OEM数据</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>U盘上无OEM数据</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>已恢复出厂图片</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM品牌已启用</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>出厂品牌</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>品牌与显示</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>屏幕保护</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>导入OEM数据</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>重置OEM数据</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>已从U盘导入启动画面</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>U盘上无启动画面</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>重启设备？</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>设备将立即重启。</translation>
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
        <translation>校准</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>第%1点：%2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>实测 %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>实测温度，第%1点</translation>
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
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>首次启动</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>维护周期</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>打印机调整</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>时间服务器</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB闪存盘</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>品牌与显示</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>下次开机时执行首次启动？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>用户、列表、日志和设置将在下次启动时删除。</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>正在读取故障记录</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>未读取故障记录</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>未知故障</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>无故障记录</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>故障：%1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>固件：%1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>序列号：%1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>修改序列号</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>设定 °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>实测 °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>已写入。控制器不回传表格。</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>仅写入：控制器不回传表格。</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>打印机类型</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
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
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>北极</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>大西洋</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>欧洲</translation>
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
        <translation>设置日期和时间</translation>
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
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>该日期不存在</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>网络时间：开</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>网络时间：关</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>时区：%1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>时区：选择区域</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>设备已锁定</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>测试封口不合格。</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>只有服务人员可解锁设备。</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>总计数</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>包装清单</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>灭菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>扫描数据</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>第二语言</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>第三语言</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>英制单位（°F, lbf）</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>语音输出</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>自动退出登录</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP记录</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 / 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP服务器，端口%1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP记录内容</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>包装清单</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>灭菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>扫描数据</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>记录</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1天</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1个月</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>天数（1～365）</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>月数（1～60）</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>失效日期：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE数据</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>删除所有条目？</translation>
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
        <translation>登录以进行测试</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>输入锁定</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>解锁设备</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>切换显示器</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>仅限管理员</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>正在读取设定值</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>正在加热至%1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>正在冷却至%1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>就绪，设定%1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>压杆闭合</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>压杆打开</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口时间</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>设定时间</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>尚无封口</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>封口温度</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>正在封口</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>时间到，请打开压杆</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>正在更改温度</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>新设定值：%1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>已达目标件数</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>已扫描</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>需进行测试</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口检查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剥离测试</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水测试</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>立即测试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>压杆开关故障</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>封口时间不符</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>压力超限</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>温度超出容差</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>压杆打开但封口头受压。加热已关闭。</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>压力 %1，允许：高于%2且低于%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>温度 %1，允许：高于%2且低于%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>封口头闭合过久。请打开压杆。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>封口头打开过早。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>封口头打开过晚。</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>输入锁定：开</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>输入锁定：关</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>单位：°F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>单位：°C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>容差：±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>待机：%1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>待机：关</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>测试封口</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>测试周期</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>包装与计数</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包装数据</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>计件器</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>运行数据</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE数据</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>标签打印机</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>恢复出厂设置？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>用户、列表、日志和设置将被删除，设备随后重启。</translation>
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
        <translation>温度容差</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>屏保延时</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>关闭显示</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>打开显示</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI启动画面</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>无法切换显示器</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>掩码无效</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>网关无效</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>路径无效（//服务器/共享）</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>输入用户名和密码</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>使用中：%1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>写入启动命令行</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>共享已挂载</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>共享未挂载</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>下次启动时生效</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>已保存，不显示</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>已保存%1的账户</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>将地址写入启动命令行？</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>地址%1将被固定写入，设备随后重启。</translation>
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
        <translation>运行数据</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>总件数</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>当前件数</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口时间</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>固件版本</translation>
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
        <translation>环氧乙烷</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>过氧化氢</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>甲醛</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>辐照</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包装数据</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>灭菌方式</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>扫描数据用作</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>列表为空。</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>每包数量</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>计件器：当前计数</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>计件器：目标件数</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>递增计数</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>递减计数</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>报警：开</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>报警：关</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>重新开始：开</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>重新开始：关</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>当前：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>计件器</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>总计数</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>灭菌方式</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>灭菌器</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>扫描数据</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>标签打印机</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>测试打印</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI标签</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>每两次封口</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>每次封口</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>字符宽度</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>条码线宽</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>打印机就绪</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>标签数量</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>位置%1打印内容</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>已退出登录</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口检查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剥离测试</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水测试</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>在容差内</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>超出容差</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>封口时间</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>封口中</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>请合上压杆</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>测试封口合格</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>测试袋是否合格？</translation>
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
        <translation>测试封口不合格</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>锁定设备？</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>连续第二个测试袋不合格。</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>压力 %1，允许：高于%2且低于%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>温度 %1，允许：高于%2且低于%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>封口头闭合过久。请打开压杆。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>封口头打开过早。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>封口头打开过晚。</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>输入序列号</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>每周</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>上次：%1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>从未测试</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>封口检查</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>剥离测试</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>墨水测试</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>测试周期</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>正在检查ntp软件包</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp软件包未安装</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>正在卸载ntp软件包</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp软件包已卸载</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp软件包未检查</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>时间服务器</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>网络时间：未知</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>网络时间：开</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>网络时间：关</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>最短轮询（s）</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>最长（min）</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>写入</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>存到U盘</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>日志为空</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>日志已保存</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>日志已存至USB闪存盘。</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>日志无法复制到USB闪存盘。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>删除日志？</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>将删除全部%1条记录。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>U盘上有新软件</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>未找到新软件</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>正在更新，请勿关机</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>完成。设备正在重启。</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>更新失败。软件未被替换。</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>请插入含Upgrade文件夹的U盘</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>比较</translation>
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
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>设置已导出到U盘</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>导出失败：无法复制到U盘</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>未找到USB闪存盘</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>已导入。设备正在重启。</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>导入失败：无法从U盘复制</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>U盘上无备份</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>备份或恢复设置和列表</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>已找到服务权限</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>已找到合作伙伴权限</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>U盘上无权限</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>未在U盘上搜索权限</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB闪存盘</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>U盘已插入</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>无U盘</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>搜索权限</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>从U盘导入设置？</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>备份文件将替换设备上的文件，设备随后重启。</translation>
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
        <translation>名称须为1～8个字符。</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>密码须为5位数字。</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>密码不得含句点或空格。</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>该密码已被使用。</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>新用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>暂无用户</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>密码（5位数字）</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>管理员：是</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>管理员：否</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>删除用户？</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
