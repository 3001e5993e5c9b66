#pragma once

#include <QString>

// Operator text that becomes part of a shell command line. Ordinary text (a
// host name, digits, a share path without blanks) is left exactly as typed,
// so the command line reads as it always has; anything a shell would
// interpret is quoted, so no input can run a command or split an argument.
namespace ShellQuote {

// One shell word: unchanged when it holds only characters no shell treats
// specially, otherwise enclosed in single quotes. Empty text gives ''.
QString word(const QString &text);

// For text placed between single quotes that the command line already has:
// each single quote becomes '\'' (close, escaped quote, reopen).
QString insideSingleQuotes(const QString &text);

} // namespace ShellQuote
