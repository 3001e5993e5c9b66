/*
 * Turns text from the scene into CR LF-ended UTF-8 for the host line, and trims the lines that
 * come back.
 */
#include "hostlink/rs232commands.h"

RS232Commands::RS232Commands(QObject *parent)
    : QObject(parent)
{
}

void RS232Commands::writeCommand(const QString &command)
{
    tempString = command + QStringLiteral("\r\n");
    tempArray = tempString.toUtf8();
    // false: the line does not wait for an answer.
    emit signalCommandToSerial(tempArray, false, 3000);
}

void RS232Commands::commandParse(const QString &cmd)
{
    emit signalCommandReceived(cmd.trimmed());
}
