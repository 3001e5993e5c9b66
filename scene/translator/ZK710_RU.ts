<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Поиск данных OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Данные OEM загружены</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>На USB-накопителе нет данных OEM</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Заводские изображения восстановлены</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Брендинг OEM активен</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Заводской брендинг</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Брендинг и дисплей</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Загрузить данные OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Сбросить данные OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Стартовые изображения загружены с накопителя</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>На накопителе нет стартовых изображений</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Перезапустить устройство?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Устройство сразу перезапустится.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Точка %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Измерено %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Ввести</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Измеренная температура, точка %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Не более 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Первый запуск</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Интервал обслуживания</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Юстировка принтера</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Сервер времени</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Брендинг и дисплей</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Первый запуск при следующем включении?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Пользователи, списки, журнал и настройки будут удалены при следующем запуске.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Типы</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Чтение памяти ошибок</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Память ошибок не прочитана</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Нет сохраненных ошибок</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Прошивка: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Серийный номер: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Изменить серийный номер</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Заданная °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Измеренная °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Записано. Контроллер не возвращает таблицу.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Только запись: контроллер не возвращает таблицу.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Америка</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Арктика</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Атлантика</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Инд. океан</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Тихий океан</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Установка даты и времени</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Такой даты не существует</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Сетевое время: вкл.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Сетевое время: выкл.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Часовой пояс: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Часовой пояс: выберите регион</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Устройство заблокировано</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Тестовые запайки не прошли проверку.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Разблокировать устройство может только сервис.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Сила прижима</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Общий счетчик</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Упаковочный лист</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Метод стерилизации</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Стерилизатор</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Данные сканера</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-часовой формат</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Второй язык</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Третий язык</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Имперские единицы (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Озвучивание</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Автовыход через</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Запись TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 из 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-сервер, порт %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Запись TCP содержит</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Упаковочный лист</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Метод стерилизации</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Стерилизатор</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Данные сканера</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Документация</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Дни (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Месяцы (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Годен до: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Партии</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Стерилизаторы</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Данные CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Артикулы</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Список пуст</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Удалить все записи?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Вход для тестов</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Блокировка ввода</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Список пользователей</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Разблокировать устройство</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Переключить монитор</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Неверный код</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Только для администраторов</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Показать код</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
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
        <translation>Температура</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Чтение уставки</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Нагрев до %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Охлажд. до %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Сила прижима</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Рычаг закрыт</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Рычаг открыт</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Время запайки</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Заданное время</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Запаек пока нет</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Последняя запайка: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Температура запайки</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Идет запайка</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Время истекло, откройте рычаг</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Изменение температуры</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Новая уставка: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Количество достигнуто</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Отсканировано</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Требуются тесты</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Контроль шва</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Тест отслаивания</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Чернильный тест</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Датчик рычага неисправен</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Время запайки не выдержано</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Сила прижима вне пределов</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Температура вне допуска</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Рычаг открыт, но губки под нагрузкой. Нагрев выключен.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Сила прижима %1, допустимо: выше %2 и ниже %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Температура %1, допустимо: выше %2 и ниже %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Губки слишком долго закрыты. Откройте рычаг.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Губки открыты слишком рано.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Губки открыты слишком поздно.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Блокировка ввода: вкл.</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Блокировка ввода: выкл.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Единицы: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Единицы: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Допуск: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Ожидание: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Ожидание: выкл.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Тестовая запайка</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Интервалы тестов</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Упаковка и счетчик</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Данные упаковки</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Счетчик штук</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Рабочие данные</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Партии</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Стерилизаторы</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Данные CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Артикулы</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Принтер этикеток</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Пользователи, списки, журнал и настройки будут удалены. Затем устройство перезапустится.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Допуск температуры</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Заставка через</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>выкл.</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Сила прижима</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Выключить экран</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Включить экран</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Стартовый экран HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Нет смены монитора</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Неверная маска</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Неверный шлюз</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Неверный путь (//сервер/папка)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Введите пользователя и пароль</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Статический</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Используется: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>В строку загрузки</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Общая папка подключена</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Общая папка не подключена</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Действует после перезапуска</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>сохранен, не отображается</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Учетная запись сохранена для %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Записать адрес в строку загрузки?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Адрес %1 будет записан постоянно. Затем устройство перезапустится.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Рабочие данные</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Всего штук</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Текущее кол-во</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Заданная температура</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Время запайки</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Версия прошивки</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Пар</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Этиленоксид</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Пероксид водорода</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Формальдегид</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Облучение</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Данные упаковки</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Стерилизатор</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Метод стерилизации</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Данные сканера как</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Список пуст.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Не указано</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Количество в упаковке</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Счетчик штук: значение</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Счетчик штук: цель</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Прямой счет</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Обратный счет</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Сигнал: вкл.</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Сигнал: выкл.</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Перезапуск: вкл.</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Перезапуск: выкл.</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Счетчик штук</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Общий счетчик</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Метод стерилизации</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Стерилизатор</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Сила прижима</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Данные сканера</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Принтер этикеток</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Тестовая печать</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Этикетка UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>каждая вторая запайка</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>каждая запайка</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Этикетка</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Ширина шрифта</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>широкая</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>узкая</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Ширина штриха</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Принтер готов</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Нет принтера</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Количество этикеток</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Содержимое поля %1</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Выход выполнен</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Контроль шва</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Тест отслаивания</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Чернильный тест</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>в допуске</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>вне допуска</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Сила прижима</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Время запайки</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Запайка</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Закройте рычаг</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Тестовая запайка в норме</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Тестовый пакет в норме?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Не в норме</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>В норме</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Брак тестовой запайки</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Заблокировать устройство?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Второй подряд бракованный тестовый пакет.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Не блокировать</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Сила прижима %1, допустимо: выше %2 и ниже %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Температура %1, допустимо: выше %2 и ниже %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Губки слишком долго закрыты. Откройте рычаг.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Губки открыты слишком рано.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Губки открыты слишком поздно.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Введите серийный номер</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>еженедельно</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>ежемесячно</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>ежегодно</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Последний: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Не проводился</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Контроль шва</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Тест отслаивания</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Чернильный тест</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Интервалы тестов</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Проверка пакета ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Пакет ntp не установлен</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Удаление пакета ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Пакет ntp удален</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Пакет ntp не проверен</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Сервер времени</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Сетевое время: неизвестно</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Сетевое время: вкл.</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Сетевое время: выкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Тестировать</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Опрос мин. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>макс. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Записать</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>На USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Журнал пуст</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Журнал сохранен</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Журнал записан на USB-накопитель.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Не удалось скопировать журнал на USB-накопитель.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Удалить журнал?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Все записи (%1) будут удалены.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Новое ПО на накопителе</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Новое ПО не найдено</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Обновление, не выключайте</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Готово. Устройство перезапускается.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Ошибка обновления. ПО не заменено.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Подключите накопитель с папкой Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Настройки экспортированы на накопитель</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Ошибка экспорта: не удалось скопировать на накопитель</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB-накопитель не найден</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Импортировано. Устройство перезапускается.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Ошибка импорта: не удалось скопировать с накопителя</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>На накопителе нет резервной копии</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Сохранить или восстановить настройки и списки</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Найден сервисный доступ</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Найден доступ партнера</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>На накопителе нет данных доступа</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Накопитель не проверен на доступ</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Накопитель подключен</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Нет накопителя</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Искать доступ</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Импортировать настройки с накопителя?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Файлы резервной копии заменят файлы устройства. Затем устройство перезапустится.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Имя: от 1 до 8 символов.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Код состоит ровно из 5 цифр.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Код без точки и пробела.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Этот код уже занят.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Пользователей пока нет</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Код (5 цифр)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Администратор: да</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Администратор: нет</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Удалить пользователя?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
