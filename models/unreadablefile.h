#pragma once

#include <QString>

// A list file that no longer parses (edited by hand, copied from a stick, a
// damaged card) reads as an empty list, and the next change would write the
// new, short list over it. Before that can happen it is renamed out of the
// way, to "<name>.unreadable" (or ".unreadable.2", ...), so whatever can still
// be recovered from it is kept.
namespace UnreadableFile {

// Renames `fileName` if it exists, is not empty and does not parse as a DOM
// document.
// Returns the name it was kept under, or an empty text.
QString setAsideIfUnreadable(const QString &fileName);

} // namespace UnreadableFile
