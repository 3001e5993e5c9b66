<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEMデータを検索中</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEMデータ取込完了</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>USBメモリにOEMデータなし</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>工場出荷時の画像を復元</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEMブランド有効</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>工場出荷ブランド</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>ブランドと表示</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>スクリーンセーバー</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEMデータ読込</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEMデータリセット</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>USBメモリから起動画面を取込</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>USBメモリに起動画面なし</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>再起動しますか？</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>直ちに再起動します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>ポイント%1：%2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>実測 %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>実測温度（ポイント%1）</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>最大 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>初回起動</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>メンテナンス間隔</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>プリンタ調整</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>制御部</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>タイムサーバー</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USBメモリ</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>ブランドと表示</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>次回電源投入時に初回起動しますか？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>次回起動時にユーザー、リスト、ログ、設定を削除します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>制御部</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>エラー履歴を読込中</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>エラー履歴未読込</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>エラー記録なし</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>読込</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>ファームウェア：%1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>シリアル番号：%1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>シリアル番号変更</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>設定 °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>実測 °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>書込完了。制御部はテーブルを返しません。</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>書込のみ：制御部はテーブルを返しません。</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>書込</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>プリンタ機種</translation>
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
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>アフリカ</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>アメリカ</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>南極</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>北極</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>アジア</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>大西洋</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>ヨーロッパ</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>インド洋</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>太平洋</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>日付と時刻の設定</translation>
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
        <translation>この日付は存在しません</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>ネット時刻：オン</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>ネット時刻：オフ</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>タイムゾーン：%1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>タイムゾーン：地域を選択</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>装置ロック中</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>テストシールが不合格でした。</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>サービス担当者のみロック解除できます。</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>ロック解除</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>累計カウンタ</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>梱包リスト</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方法</translation>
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
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>スキャナデータ</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>装置設定</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>日付形式</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12時間表示</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>第2言語</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>第3言語</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>ヤード・ポンド法（°F, lbf）</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>音声出力</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>自動ログアウト</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCPレコード</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 / 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCPサーバー、ポート%1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCPレコード内容</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>梱包リスト</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方法</translation>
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
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>スキャナデータ</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>記録</translation>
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
        <translation>%1か月</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>日数（1～365）</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>月数（1～60）</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>有効期限：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CEデータ</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>リストは空です</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>全項目を削除しますか？</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>テスト用にログイン</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>入力ロック</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>ユーザー一覧</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>工場出荷設定</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>装置のロック解除</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>モニター切替</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>コード不一致</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>管理者専用</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>コード表示</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>設定値を読込中</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>%1へ加熱中</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>%1へ冷却中</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>準備完了、設定%1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>レバー閉</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>レバー開</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>シール時間</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>シール未実施</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>前回シール：%1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>シール温度</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>シール中</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>時間到達、レバーを開けてください</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>温度変更中</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>新設定値：%1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>目標数に到達</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>再スタート</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>スキャン済</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>テスト期限</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>シールチェック</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ピールテスト</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>インクテスト</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>今すぐテスト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>レバースイッチ故障</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>シール時間逸脱</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>圧力が範囲外</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>温度が許容範囲外</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>レバー開でシールバーに圧力あり。ヒーターオフ。</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>圧力 %1、許容：%2超～%3未満</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>温度 %1、許容：%2超～%3未満</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>シールバー閉時間超過。レバーを開けてください。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>シールバー開放が早すぎます。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>シールバー開放が遅すぎます。</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>入力ロック：オン</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>入力ロック：オフ</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>単位：°F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>単位：°C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>許容差：±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>スタンバイ：%1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>スタンバイ：オフ</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>テストシール</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>テスト間隔</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>包装とカウンタ</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包装データ</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>個数カウンタ</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>稼働データ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>工場出荷設定</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CEデータ</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>ラベルプリンタ</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>装置設定</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>工場出荷設定に戻しますか？</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>ユーザー、リスト、ログ、設定を削除し、再起動します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>温度許容差</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>スクリーンセーバーまで</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>表示オフ</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>表示オン</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI起動画面</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>モニター切替不可</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>アドレスが無効</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>マスクが無効</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>ゲートウェイが無効</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>パスが無効（//サーバー/共有）</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>ユーザー名とパスワードを入力</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>使用中：%1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>ブート行へ書込</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>共有をマウント済</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>共有未マウント</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>次回起動時に有効</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>保存済み（非表示）</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>%1のアカウントを保存済み</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>アドレスをブート行に書き込みますか？</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>アドレス%1を固定し、再起動します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>稼働データ</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>累計個数</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>現在個数</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>設定温度</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>シール時間</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>ファームウェア版</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>蒸気</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>酸化エチレン</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>過酸化水素</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>ホルムアルデヒド</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>放射線</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>包装データ</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方法</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>スキャン入力先</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>リストは空です。</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>1包装の数量</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>個数カウンタ：現在値</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>個数カウンタ：目標数</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>カウントアップ</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>アラーム：オン</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>アラーム：オフ</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>再スタート：オン</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>再スタート：オフ</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>現在：%1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>個数カウンタ</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>累計カウンタ</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>滅菌方法</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>滅菌器</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>スキャナデータ</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>ラベルプリンタ</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>テスト印刷</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDIラベル</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>シール2回ごと</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>シールごと</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>文字幅</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>広い</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>狭い</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>バー幅</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>プリンタ準備完了</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>プリンタなし</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>ラベル枚数</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>位置%1の印刷内容</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>未ログイン</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>ログイン中</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>ログアウト済</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>シールチェック</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ピールテスト</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>インクテスト</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>許容範囲内</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>許容範囲外</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>シール時間</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>シール中</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>レバーを閉じる</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>テストシール合格</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>テストパウチは合格ですか？</translation>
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
        <translation>テストシール不合格</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>装置をロックしますか？</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>2回連続でテストパウチ不合格です。</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>ロックしない</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>圧力 %1、許容：%2超～%3未満</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>温度 %1、許容：%2超～%3未満</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>シールバー閉時間超過。レバーを開けてください。</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>シールバー開放が早すぎます。</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>シールバー開放が遅すぎます。</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>シリアル番号を入力</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>前回：%1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>シールチェック</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>ピールテスト</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>インクテスト</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>テスト間隔</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntpパッケージを確認中</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntpパッケージ未インストール</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntpパッケージを削除中</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntpパッケージ削除済</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntpパッケージ未確認</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>タイムサーバー</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>ネット時刻：不明</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>ネット時刻：オン</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>ネット時刻：オフ</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>最小間隔（s）</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>最大（min）</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>書込完了</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>書込</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>USBメモリへ</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>ログは空です</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>ログを保存しました</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>保存失敗</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>ログはUSBメモリにあります。</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>ログをUSBメモリにコピーできませんでした。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>ログを削除しますか？</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>全%1件を削除します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>USBメモリに新しいソフトあり</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>新しいソフトなし</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>更新中。電源を切らないでください</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>完了。再起動します。</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>更新失敗。ソフトウェアは置き換えられていません。</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Upgradeフォルダ入りのUSBメモリを挿入</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>検索</translation>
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
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>USBメモリへ設定をエクスポートしました</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>エクスポート失敗：USBメモリへのコピー失敗</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USBメモリ未検出</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>インポート中</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>インポート完了。再起動します。</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>インポート失敗：USBメモリからのコピー失敗</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>USBメモリにバックアップなし</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>設定とリストのバックアップ／復元</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>サービスアクセス権を検出</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>パートナーアクセス権を検出</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>USBメモリにアクセス権なし</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>USBメモリのアクセス権未検索</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USBメモリ</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>USBメモリ挿入済</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>USBメモリなし</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>アクセス権を検索</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>USBメモリから設定をインポートしますか？</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>バックアップで装置のファイルを置き換え、再起動します。</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>名前は1～8文字です。</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>コードは5桁の数字です。</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>コードにピリオドやスペースは使用不可。</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>このコードは使用済みです。</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>新規ユーザー</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>ユーザー未登録</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>ユーザー編集</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>コード（5桁）</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>管理者：はい</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>管理者：いいえ</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>ユーザーを削除しますか？</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
