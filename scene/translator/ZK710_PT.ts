<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>A procurar dados OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Dados OEM instalados</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Sem dados OEM na pen USB</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Imagens de fábrica repostas</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Marca OEM ativa</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Marca de fábrica</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marca e ecrã</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logótipo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Proteção de ecrã</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Carregar dados OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Repor dados OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Imagens de arranque copiadas da pen USB</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Sem imagens de arranque na pen USB</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Reiniciar o aparelho?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>O aparelho reinicia de imediato.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Ponto %1: %2 °C</translation>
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
        <translation>Introduzir</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Temperatura medida, ponto %1</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Primeiro arranque</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Intervalo de manutenção</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Ajuste da impressora</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marca e ecrã</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorização</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Primeiro arranque ao voltar a ligar?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Utilizadores, listas, registo e definições serão apagados no próximo arranque.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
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
        <translation>Falhas</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>A ler memória de falhas</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Memória de falhas não lida</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Falha desconhecida</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Sem falhas guardadas</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Número de série: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Alterar número de série</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominal °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Medido °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Escrito. O controlador não devolve a tabela.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Só escrita: o controlador não devolve a tabela.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Tipo de aparelho</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Tipo de impressora</translation>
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
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Sexta-feira</translation>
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
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlântico</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Oceano Índico</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacífico</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Acertar data e hora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Ano</translation>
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
        <translation>Esta data não existe</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Hora da rede: ativa</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hora da rede: inativa</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Fuso horário: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Fuso horário: escolha a região</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Aparelho bloqueado</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>As selagens de teste não estavam conformes.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Só a assistência técnica pode desbloquear o aparelho.</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Força de contacto</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contador total</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Lista de embalagem</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data de validade</translation>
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
        <translation>Esterilização</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dados do scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Definições do aparelho</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Relógio de 12 horas</translation>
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
        <translation>Terceiro idioma</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Unidades imperiais (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Saída de voz</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Terminar sessão após</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Dados TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 de 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Servidor TCP, porta %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Os dados TCP incluem</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Lista de embalagem</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data de validade</translation>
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
        <translation>Esterilização</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dados do scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dias (1 a 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Meses (1 a 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Data de validade: %1</translation>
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
        <translation>Dados CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referências</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>A lista está vazia</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Apagar todas as entradas?</translation>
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
        <translation>Entrar para os testes</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Bloqueio de teclas</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Lista de utilizadores</translation>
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
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Desbloquear o aparelho</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Mudar de monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Código errado</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Só administradores</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Mostrar código</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Apagar</translation>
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
        <translation>A ler valor nominal</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>A aquecer até %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>A arrefecer até %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Pronto, alvo %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Força de contacto</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Alavanca fech.</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Alavanca aberta</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo de selagem</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Tempo definido</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Ainda sem selagem</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Última selagem: %1   %2   %3   %4 s</translation>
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
        <translation>Temperatura de selagem</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>A selar</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tempo atingido, abra a alavanca</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>A alterar a temperatura</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Novo valor nominal: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Quantidade atingida</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Lido</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Testes pendentes</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Teste de selagem</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Teste de tinta</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Testar agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Interruptor da alavanca avariado</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Tempo de selagem não cumprido</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Força de contacto fora dos limites</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatura fora da tolerância</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Alavanca aberta, mas força nas mordaças. Aquecimento desligado.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Força de contacto %1; permitido: &gt;%2 e &lt;%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1; permitido: &gt;%2 e &lt;%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mordaças fechadas demasiado tempo. Abra a alavanca.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mordaças abertas demasiado cedo.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mordaças abertas demasiado tarde.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Bloqueio de teclas: sim</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Bloqueio de teclas: não</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Definições</translation>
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
        <translation>Tolerância: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: não</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testes</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Selagem de teste</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalos de teste</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitorização</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Embalagem e contador</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dados da embalagem</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Contador de peças</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dados operacionais</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Atualizar software</translation>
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
        <translation>Dados CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referências</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Impressora de etiquetas</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Definições do aparelho</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Repor valores de fábrica?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Utilizadores, listas, registo e definições serão apagados. Depois o aparelho reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolerância de temperatura</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Proteção de ecrã após</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>desligado</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Monitorização</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Força de contacto</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Desligar ecrã</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Ligar ecrã</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Imagem HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Mudança de monitor indisponível</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Máscara inválida</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Gateway inválido</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Caminho inválido (//servidor/partilha)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Indique utilizador e palavra-passe</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Partilha</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Em uso: %1</translation>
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
        <translation>Na linha de arranque</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Partilha montada</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Partilha não montada</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Válido a partir do próximo arranque</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>guardada, não visível</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Conta guardada para %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Escrever o endereço na linha de arranque?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>O endereço %1 fica fixo. Depois o aparelho reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dados operacionais</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Total de peças</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Peças atuais</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Temperatura nominal</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo de selagem</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Versão do firmware</translation>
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
        <translation>Peróxido de hidrogénio</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldeído</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Irradiação</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dados da embalagem</translation>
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
        <translation>Esterilização</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Dados do scanner como</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>A lista está vazia.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Quantidade por embalagem</translation>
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
        <translation>Contador de peças: valor</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Contador de peças: objetivo</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarme: sim</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarme: não</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Reinício: sim</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Reinício: não</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Atual: %1</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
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
        <translation>Contador de peças</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contador total</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Esterilização</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Esterilizador</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Força de contacto</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dados do scanner</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Utilização</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Impressora de etiquetas</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Imprimir teste</translation>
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
        <translation>Impressão</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>a cada duas selagens</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>cada selagem</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Largura de letra</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>larga</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>estreita</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Largura barra</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Impressora pronta</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Sem impressora</translation>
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
        <translation>Não autenticado</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Autenticado</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Sessão terminada</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Teste de selagem</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Teste de tinta</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>na tolerância</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>fora da tolerância</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Força de contacto</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo de selagem</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>A selar</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Feche a alavanca</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Teste aprovado</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Saqueta de teste conforme?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Não conforme</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Teste reprovado</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Bloquear a máquina?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Segunda saqueta de teste não conforme seguida.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Não bloquear</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Força de contacto %1; permitido: &gt;%2 e &lt;%3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1; permitido: &gt;%2 e &lt;%3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mordaças fechadas demasiado tempo. Abra a alavanca.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mordaças abertas demasiado cedo.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mordaças abertas demasiado tarde.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Introduza o número de série</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>diário</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>mensal</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>anual</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Último: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Nunca testado</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Teste de selagem</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Teste de tinta</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalos de teste</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>A verificar pacote ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Pacote ntp não instalado</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>A remover pacote ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Pacote ntp removido</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Pacote ntp não verificado</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Hora da rede: desconhecida</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Hora da rede: ativa</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Hora da rede: inativa</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testar</translation>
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
        <translation>Escrever</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Para a pen</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>O registo está vazio</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Registo guardado</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>O registo está na pen USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Não foi possível copiar o registo para a pen USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Apagar o registo?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Serão apagadas todas as %1 entradas.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>A procurar</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Novo software na pen USB</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Software novo não encontrado</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>A atualizar, não desligar</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Concluído. O aparelho reinicia.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Falha na atualização. O software não foi substituído.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Insira uma pen USB com a pasta Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>A exportar</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Definições exportadas para a pen</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Falha na exportação: erro ao copiar para a pen</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Pen USB não encontrada</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>A importar</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importado. O aparelho reinicia.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Falha na importação: erro ao copiar da pen</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Sem cópia de segurança na pen</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Guardar ou repor definições e listas</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>A procurar</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Acesso de serviço encontrado</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Acesso de parceiro encontrado</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Sem acesso na pen</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Acesso na pen não procurado</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Pen inserida</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Sem pen</translation>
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
        <translation>Procurar acesso</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importar as definições da pen?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Os ficheiros da cópia substituem os do aparelho. Depois o aparelho reinicia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>O nome tem de 1 a 8 caracteres.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>O código tem exatamente 5 dígitos.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Código sem ponto nem espaço.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Este código já está atribuído.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Novo utilizador</translation>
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
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Sem utilizadores</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Editar utilizador</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Código (5 dígitos)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrador: sim</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrador: não</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Apagar utilizador?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
