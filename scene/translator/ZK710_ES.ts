<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Buscando datos OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Datos OEM instalados</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Sin datos OEM en la memoria USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Imágenes de fábrica restauradas</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Marca OEM activa</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Marca de fábrica</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marca y pantalla</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Cargar datos OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Restaurar datos OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Imágenes de inicio copiadas de la memoria USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Sin imágenes de inicio en la memoria USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>¿Reiniciar el equipo?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>El equipo se reinicia de inmediato.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punto %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Medido %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Temperatura medida, punto %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Máximo 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Primer arranque</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Intervalo de mantenimiento</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Ajuste de impresora</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marca y pantalla</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>¿Primer arranque al próximo encendido?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Usuarios, listas, registro y ajustes se borrarán en el próximo arranque.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Leyendo memoria de fallos</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Memoria de fallos no leída</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Fallo desconocido</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Ningún fallo guardado</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Fallo: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Cambiar número de serie</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Consigna °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Medido °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Escrito. El controlador no devuelve la tabla.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Solo escritura: el controlador no devuelve la tabla.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>América</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlántico</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Océano Índico</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacífico</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Ajustar fecha y hora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Esta fecha no existe</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Hora de red: activa</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hora de red: inactiva</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Zona horaria: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Zona horaria: elija la región</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Equipo bloqueado</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Los sellados de prueba no eran conformes.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Solo el servicio técnico puede desbloquear el equipo.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Fuerza de contacto</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contador total</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Lista de embalaje</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Esterilización</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Esterilizador</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Datos del escáner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Ajustes del equipo</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Reloj de 12 horas</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Segundo idioma</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Tercer idioma</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Unidades imperiales (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Salida de voz</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Cerrar sesión tras</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Datos TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 de 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Servidor TCP, puerto %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Los datos TCP incluyen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Lista de embalaje</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Esterilización</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Esterilizador</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Datos del escáner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Días (1 a 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Meses (1 a 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Caducidad: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Esterilizadores</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Datos CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>La lista está vacía</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>¿Borrar todas las entradas?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Acceder para las pruebas</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Bloqueo de teclas</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Lista de usuarios</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Desbloquear el equipo</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Cambiar de monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Código incorrecto</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Solo administradores</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Mostrar código</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Leyendo consigna</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Calentando a %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Enfriando a %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Listo, consigna %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Fuerza de contacto</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Palanca cerrada</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Palanca abierta</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tiempo de sellado</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Tiempo ajustado</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Sin sellado aún</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Último sellado: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Temperatura de sellado</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Sellando</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tiempo alcanzado, abra la palanca</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Cambiando la temperatura</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nueva consigna: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Cantidad alcanzada</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Escaneado</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Pruebas pendientes</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test de sellado</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Prueba de pelado</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Prueba de tinta</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Probar ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Interruptor de palanca averiado</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Tiempo de sellado incumplido</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Fuerza de contacto fuera de límites</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatura fuera de tolerancia</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Palanca abierta, pero fuerza en las mordazas. Calefacción apagada.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Fuerza de contacto %1; permitido: &gt;%2 y &lt;%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1; permitido: &gt;%2 y &lt;%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mordazas cerradas demasiado tiempo. Abra la palanca.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mordazas abiertas demasiado pronto.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mordazas abiertas demasiado tarde.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Bloqueo de teclas: sí</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Bloqueo de teclas: no</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Unidades: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Unidades: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerancia: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: no</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Sellado de prueba</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalos de prueba</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Paquete y contador</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Datos del paquete</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Contador de piezas</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Datos operativos</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Esterilizadores</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Datos CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Impresora de etiquetas</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Ajustes del equipo</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>¿Restablecer valores de fábrica?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Usuarios, listas, registro y ajustes se borrarán. Después el equipo se reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolerancia de temperatura</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Salvapantallas tras</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Fuerza de contacto</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Apagar pantalla</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Encender pantalla</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Imagen HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Cambio de monitor no disponible</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Máscara no válida</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Gateway no válido</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Ruta no válida (//servidor/recurso)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Introduzca usuario y contraseña</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Estática</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>En uso: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>En línea de arranque</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Recurso montado</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Recurso no montado</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Válido desde el próximo arranque</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>guardada, no visible</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Cuenta guardada para %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>¿Escribir la dirección en la línea de arranque?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>La dirección %1 se fija. Después el equipo se reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Datos operativos</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Total de piezas</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Piezas actuales</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Temperatura de consigna</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tiempo de sellado</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Versión de firmware</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Vapor</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Óxido de etileno</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Peróxido de hidrógeno</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehído</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Irradiación</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Datos del paquete</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Esterilizador</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Esterilización</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Datos del escáner como</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>La lista está vacía.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Cantidad por paquete</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Contador de piezas: valor</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Contador de piezas: objetivo</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarma: sí</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarma: no</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Reinicio: sí</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Reinicio: no</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Actual: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Contador de piezas</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contador total</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Esterilización</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Esterilizador</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Fuerza de contacto</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Datos del escáner</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Impresora de etiquetas</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Imprimir prueba</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Etiqueta UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Cód. barras</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>cada dos sellados</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>cada sellado</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Ancho de letra</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>amplio</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>estrecho</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Ancho de barras</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Impresora lista</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Sin impresora</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Número de etiquetas</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Campo %1 imprime</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Sesión cerrada</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test de sellado</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Prueba de pelado</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Prueba de tinta</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>dentro de rango</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Fuerza de contacto</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tiempo de sellado</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Sellando</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Cierre la palanca</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Prueba superada</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>¿Bolsa de prueba conforme?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>No conforme</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Prueba no superada</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>¿Bloquear la máquina?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Segunda bolsa de prueba no conforme seguida.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>No bloquear</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Fuerza de contacto %1; permitido: &gt;%2 y &lt;%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1; permitido: &gt;%2 y &lt;%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mordazas cerradas demasiado tiempo. Abra la palanca.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mordazas abiertas demasiado pronto.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mordazas abiertas demasiado tarde.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Introduzca el número de serie</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>diario</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>mensual</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>anual</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Último: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Nunca probado</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test de sellado</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Prueba de pelado</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Prueba de tinta</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalos de prueba</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Comprobando paquete ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Paquete ntp no instalado</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Eliminando paquete ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Paquete ntp eliminado</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Paquete ntp no comprobado</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Hora de red: desconocida</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Hora de red: activa</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hora de red: inactiva</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Consulta mín. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>máx. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Escribir</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Copiar a USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>El registro está vacío</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Registro guardado</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>El registro está en la memoria USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>No se pudo copiar el registro a la memoria USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>¿Borrar el registro?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Se borrarán las %1 entradas.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Software nuevo en la memoria USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>No se encontró software nuevo</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Actualizando, no apagar</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Terminado. El equipo se reinicia.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Error de actualización. El software no se ha sustituido.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Inserte una memoria USB con la carpeta Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Ajustes exportados a la memoria USB</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Exportación fallida: error al copiar a la memoria USB</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Memoria USB no encontrada</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importado. El equipo se reinicia.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Importación fallida: error al copiar de la memoria USB</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Sin copia de seguridad en la memoria USB</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Guardar o restaurar ajustes y listas</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Acceso técnico encontrado</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Acceso de partner encontrado</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Sin acceso en la memoria USB</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Acceso en la memoria USB no buscado</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Memoria USB insertada</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Sin memoria USB</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Buscar acceso</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>¿Importar los ajustes de la memoria USB?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Los archivos de la copia sustituyen a los del equipo. Después el equipo se reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>El nombre tiene de 1 a 8 caracteres.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>El código tiene exactamente 5 dígitos.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Código sin punto ni espacio.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Este código ya está asignado.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Sin usuarios</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Código (5 dígitos)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrador: sí</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrador: no</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>¿Borrar usuario?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
