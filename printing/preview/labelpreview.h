#pragma once

#include "sbpl.h"

#include <QImage>
#include <QSize>
#include <QStringList>

// Draws a label job the way the printer would print it, at its 8 dots per
// mm: texts in the printer's fonts at their positions, rotations and
// enlargements, the bitmaps the job carries, the Code 39 and Data Matrix
// symbols. The result is turned the way one reads the label: the printer
// prints the lines rotated by 180 degrees.
namespace LabelPreview {

// The two label rolls: 55 x 33 mm and 60 x 44 mm, in dots.
QSize smallLabel();
QSize largeLabel();

// The smaller roll if every item starts on it, else the larger one.
QSize labelFor(const Sbpl::Job &job);

// `notes` receives what the printer would complain about (an item outside
// the label, a symbol it cannot encode, a graphic that is no bitmap).
QImage render(const Sbpl::Job &job, const QSize &label, QStringList *notes);

} // namespace LabelPreview
