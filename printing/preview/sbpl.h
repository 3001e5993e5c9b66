#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads a label printer job the way the printer does: bytes before the job
// start are ignored, then one command after another (each begins with ESC)
// up to the job end. Only the commands the terminal uses are known; anything
// else makes the job one the printer does not understand.
namespace Sbpl {

struct Item
{
    enum Kind { Text, Barcode, Graphic, Line, DataMatrix };
    Kind kind = Text;
    int v = 0;            // vertical position, dots
    int h = 0;            // horizontal position, dots
    int rotation = 0;     // quarter turns counter-clockwise (0 to 3)
    int scaleH = 1;       // enlargement across
    int scaleV = 1;       // enlargement along the feed
    QByteArray font;      // Text: "XU", "XS", "XM", ...
    QByteArray data;      // Text and barcode data, bitmap, symbol data
    int barWidth = 1;     // Barcode: narrow bar in dots; Line: line width
    int barHeight = 0;    // Barcode: height in dots; Line: length
    bool vertical = true; // Line: along V (else along H)
    int cellWidth = 1;    // DataMatrix: cell size in dots
    int cellHeight = 1;
};

struct Job
{
    QList<Item> items;
    int copies = 1;
    QString error;       // empty when the job was understood
    int end = 0;         // offset just past the job (its end command and a line feed)
    bool complete = false;
};

// Reads the job that starts at `from` (anything before its start command
// belongs to it). A job with `error` set was not understood; one that is not
// `complete` stops before its end command.
Job parse(const QByteArray &bytes, int from = 0);

// Cuts what one writer sent into jobs, every byte in exactly one of them: a
// complete job runs to its end command and the line feed after it; blanks
// after the last job stay with it; anything that does not read as a job is
// left as one piece from where the reading stopped.
QList<QByteArray> split(const QByteArray &bytes);

} // namespace Sbpl
