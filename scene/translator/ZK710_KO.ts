<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>OEM 데이터 검색 중</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM 데이터 적용됨</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>USB에 OEM 데이터 없음</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>기본 이미지 복원됨</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM 브랜딩 사용 중</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>기본 브랜딩</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>브랜딩 및 화면</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>화면 보호기</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEM 데이터 로드</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEM 데이터 초기화</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>USB에서 시작 화면 가져옴</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>USB에 시작 화면 없음</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>재시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>장치가 즉시 재시작됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>지점 %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>측정값 %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>측정 온도, 지점 %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>최대 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>최초 시작</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>유지보수 주기</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>프린터 조정</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>제어부</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>시간 서버</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB 메모리</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>브랜딩 및 화면</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>다음 부팅 시 최초 시작을 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>다음 시작 시 사용자, 목록, 로그, 설정이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>제어부</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>표</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>오류 기록 읽는 중</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>오류 기록 읽지 않음</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>저장된 오류 없음</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>펌웨어: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>일련번호: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>일련번호 변경</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>설정 °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>측정 °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>기록 완료. 제어부는 표를 회신하지 않습니다.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>쓰기 전용: 제어부는 표를 회신하지 않습니다.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>프린터 유형</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>아메리카</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>남극</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>북극</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>대서양</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>호주</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>인도양</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>태평양</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>날짜 및 시간 설정</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>년</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>존재하지 않는 날짜입니다</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>네트워크 시간: 켜짐</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>네트워크 시간: 꺼짐</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>시간대: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>시간대: 지역 선택</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>장치 잠김</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>시험 실링이 불량입니다.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>서비스 담당자만 잠금 해제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>잠금 해제</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>총 카운터</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>포장 목록</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>만료일</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>멸균 방법</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>스캐너 데이터</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>날짜 형식</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12시간제</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>제2 언어</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>제3 언어</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>야드파운드 단위 (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>음성 출력</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>자동 로그아웃</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP 레코드</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 / 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP 서버, 포트 %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP 레코드 내용</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>포장 목록</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>만료일</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>멸균 방법</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>스캐너 데이터</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>기록</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1개월</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>유효기간</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>일수 (1~365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>개월 수 (1~60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>만료일: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE 데이터</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>목록이 비어 있음</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>검사를 위해 로그인</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>입력 잠금</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>사용자 목록</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>공장 설정</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>장치 잠금 해제</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>모니터 전환</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>코드 오류</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>관리자 전용</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>코드 표시</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>설정값 읽는 중</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>%1까지 가열 중</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>%1까지 냉각 중</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>준비됨, 설정 %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>레버 닫힘</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>레버 열림</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>실링 시간</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>설정 시간</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>아직 실링 없음</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>마지막 실링: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>실링 온도</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>실링 중</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>시간 도달, 레버를 여십시오</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>온도 변경 중</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>새 설정값: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>목표 수량 도달</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>스캔됨</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>검사 필요</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>실링 검사</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>박리 시험</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>잉크 시험</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>예</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>지금 검사</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>레버 스위치 고장</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>실링 시간 미준수</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>압력 범위 이탈</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>온도 허용 범위 이탈</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>레버가 열렸으나 실링 바에 압력 있음. 히터 꺼짐.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>압력 %1, 허용: %2 초과 ~ %3 미만</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>온도 %1, 허용: %2 초과 ~ %3 미만</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>실링 바가 너무 오래 닫힘. 레버를 여십시오.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>실링 바가 너무 일찍 열림.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>실링 바가 너무 늦게 열림.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>입력 잠금: 켜짐</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>입력 잠금: 꺼짐</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>단위: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>단위: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>허용 오차: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>대기: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>대기: 꺼짐</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>시험 실링</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>검사 주기</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>포장 및 카운터</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>포장 데이터</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>유효기간</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>수량 카운터</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>작동 데이터</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>공장 설정</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE 데이터</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>라벨 프린터</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>공장 설정으로 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>사용자, 목록, 로그, 설정이 삭제되고 장치가 재시작됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>온도 허용 오차</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>화면 보호기 대기</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>화면 끄기</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>화면 켜기</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI 시작 화면</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>모니터 전환 불가</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>잘못된 주소</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>잘못된 마스크</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>잘못된 게이트웨이</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>잘못된 경로 (//서버/공유)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>사용자 이름과 비밀번호 입력</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>사용 중: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>부팅 명령줄에 쓰기</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>공유 마운트됨</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>공유 마운트 안 됨</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>다음 시작 시 적용</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>저장됨, 표시 안 함</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>%1 계정 저장됨</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>주소를 부팅 명령줄에 쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>주소 %1을(를) 고정한 후 장치가 재시작됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>작동 데이터</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>총 수량</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>현재 수량</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>설정 온도</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>실링 시간</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>펌웨어 버전</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>증기</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>산화에틸렌</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>과산화수소</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>포름알데히드</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>방사선</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>포장 데이터</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>멸균 방법</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>스캐너 데이터 대상</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>포장당 수량</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>수량 카운터: 현재값</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>수량 카운터: 목표 수량</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>카운트 업</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>카운트 다운</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>알람: 켜짐</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>알람: 꺼짐</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>재시작: 켜짐</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>재시작: 꺼짐</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>현재: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>만료일</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>수량 카운터</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>총 카운터</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>멸균 방법</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>멸균기</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>참조번호</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>스캐너 데이터</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>라벨 프린터</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>테스트 인쇄</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI 라벨</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>실링 2회마다</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>실링마다</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>글자 폭</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>넓음</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>좁음</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>바 폭</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>매수</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>프린터 준비됨</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>프린터 없음</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>라벨 매수</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>위치 %1 인쇄 내용</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>로그인 안 됨</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>로그아웃됨</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>실링 검사</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>박리 시험</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>잉크 시험</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>허용 범위 내</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>허용 범위 밖</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>실링 시간</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>실링 중</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>레버를 닫으십시오</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>시험 실링 양호</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>시험 파우치가 양호합니까?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>불량</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>시험 실링 불량</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>장치를 잠그시겠습니까?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>연속 두 번째 시험 파우치 불량입니다.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>잠그지 않음</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>압력 %1, 허용: %2 초과 ~ %3 미만</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>온도 %1, 허용: %2 초과 ~ %3 미만</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>실링 바가 너무 오래 닫힘. 레버를 여십시오.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>실링 바가 너무 일찍 열림.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>실링 바가 너무 늦게 열림.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>일련번호 입력</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>마지막: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>검사 이력 없음</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>실링 검사</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>박리 시험</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>잉크 시험</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>검사 주기</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp 패키지 확인 중</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp 패키지 미설치</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp 패키지 제거 중</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp 패키지 제거됨</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp 패키지 확인 안 됨</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>시간 서버</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>네트워크 시간: 알 수 없음</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>네트워크 시간: 켜짐</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>네트워크 시간: 꺼짐</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>최소 폴링 (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>최대 (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>기록됨</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>쓰기</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>USB에 저장</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>로그가 비어 있음</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>로그 저장됨</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>로그가 USB 메모리에 있습니다.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>로그를 USB 메모리에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>로그를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>%1개 항목이 모두 삭제됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>USB에 새 소프트웨어 있음</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>새 소프트웨어 없음</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>업데이트 중, 전원을 끄지 마십시오</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>완료. 장치가 재시작됩니다.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>업데이트 실패. 소프트웨어가 교체되지 않았습니다.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Upgrade 폴더가 있는 USB를 연결하십시오</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>설정을 USB로 내보냈습니다</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>내보내기 실패: USB로 복사 실패</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB 메모리 없음</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>가져오기 완료. 장치가 재시작됩니다.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>가져오기 실패: USB에서 복사 실패</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>USB에 백업 없음</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>설정 및 목록 백업 또는 복원</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>서비스 권한 발견</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>파트너 권한 발견</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>USB에 권한 없음</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>USB 권한 검색 안 함</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB 메모리</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>USB 연결됨</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>USB 없음</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>권한 검색</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>USB에서 설정을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>백업 파일이 장치 파일을 대체한 후 장치가 재시작됩니다.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>이름은 1~8자입니다.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>코드는 숫자 5자리입니다.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>코드에 마침표, 공백 사용 불가.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>이미 사용 중인 코드입니다.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>새 사용자</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>작업자</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>사용자 없음</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>사용자 편집</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>코드 (5자리)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>관리자: 예</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>관리자: 아니요</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
