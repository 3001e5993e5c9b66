/*
 * Parses one label printer job from a byte array and cuts a stream into jobs. A private Reader
 * moves a cursor over the bytes and offers four reads: a literal, a run of digits, everything up
 * to the next ESC, and a fixed number of bytes. parse drives it one command at a time, and stops
 * at the first error or at ESC Z. It keeps position, rotation and enlargement in a running state
 * that each new item copies. split calls parse again from where the previous job ended, so the
 * pieces together hold every input byte once.
 */
#include "sbpl.h"

namespace Sbpl {

namespace {

const char Esc = '\x1b';

// Reader keeps a reference to the bytes, so they must outlive it; pos is public and parse moves it
// directly to step over an ESC or a line feed.
class Reader
{
public:
    Reader(const QByteArray &bytes, int at)
        : b(bytes)
        , pos(at)
    {
    }
    bool atEnd() const { return pos >= b.size(); }
    // Near the end mid returns fewer bytes than the literal, so the match fails; pos moves only
    // when the literal matched.
    bool take(const char *literal)
    {
        const QByteArray l(literal);
        if (b.mid(pos, l.size()) != l)
            return false;
        pos += l.size();
        return true;
    }
    // Exactly `count` digits, or 1 to `count` when `exact` is false.
    bool number(int count, int *value, bool exact = true)
    {
        int n = 0;
        int v = 0;
        // Example with count 4 and exact false: on "12H" the loop stops at 'H' after two digits,
        // giving 12 and advancing pos by 2. With exact true the same input fails, and neither pos
        // nor value changes.
        while (n < count && pos + n < b.size() && b.at(pos + n) >= '0' && b.at(pos + n) <= '9')
            v = v * 10 + (b.at(pos + n++) - '0');
        if (n == 0 || (exact && n != count))
            return false;
        pos += n;
        *value = v;
        return true;
    }
    // Everything up to the next ESC (or the end).
    QByteArray data()
    {
        // Text and barcode data therefore never contain ESC; payloads that may contain it are read
        // with bytes() and an announced length.
        int next = b.indexOf(Esc, pos);
        if (next < 0)
            next = b.size();
        const QByteArray d = b.mid(pos, next - pos);
        pos = next;
        return d;
    }
    QByteArray bytes(int count)
    {
        // Near the end fewer than count bytes come back; callers compare the size to detect a
        // payload that was cut short.
        const QByteArray d = b.mid(pos, count);
        pos += d.size();
        return d;
    }

    const QByteArray &b;
    int pos;
};

QString where(int offset)
{
    return QStringLiteral(" at byte %1").arg(offset);
}

} // namespace

Job parse(const QByteArray &bytes, int from)
{
    Job job;
    // Bytes between from and the start command are skipped but still belong to this job's range.
    const int start = bytes.indexOf(QByteArray(1, Esc) + 'A', from);
    if (start < 0) {
        job.error = QStringLiteral("no job start (ESC A)");
        job.end = bytes.size();
        return job;
    }
    Reader r(bytes, start + 2);
    Item state; // position, rotation and enlargement carry over to the next items
    // The Data Matrix cell size is set by ESC 2D50, and copied into every later DN item; it is 1 x
    // 1 until set.
    int cellW = 1;
    int cellH = 1;
    while (!r.atEnd()) {
        const int at = r.pos;
        // After each command the cursor must sit on the next ESC. A stray byte there, such as a
        // line feed between commands, stops the job with an error.
        if (bytes.at(at) != Esc) {
            job.error = QStringLiteral("data outside a command") + where(at);
            break;
        }
        ++r.pos;
        int n = 0;
        // This copy is taken before the command is read. V, H, % and L change only state, so their
        // effect shows in the items that follow them.
        Item item = state;
        if (r.take("Z")) {
            job.complete = true;
            // One line feed after ESC Z is counted into the job, so the next job's range starts
            // after it.
            if (!r.atEnd() && bytes.at(r.pos) == '\n')
                ++r.pos;
            job.end = r.pos;
            return job;
        } else if (r.take("V")) {
            if (!r.number(4, &state.v, false))
                job.error = QStringLiteral("bad vertical position") + where(at);
        } else if (r.take("H")) {
            if (!r.number(4, &state.h, false))
                job.error = QStringLiteral("bad horizontal position") + where(at);
        } else if (r.take("%")) {
            if (!r.number(1, &state.rotation) || state.rotation > 3)
                job.error = QStringLiteral("bad rotation") + where(at);
        } else if (r.take("L")) {
            if (!r.number(2, &state.scaleH) || !r.number(2, &state.scaleV) || !state.scaleH || !state.scaleV)
                job.error = QStringLiteral("bad enlargement") + where(at);
        } else if (r.take("XU") || r.take("XS") || r.take("XM") || r.take("XB") || r.take("XL")) {
            item.kind = Item::Text;
            // The font is the two letters just taken, read back from the two bytes before the
            // cursor.
            item.font = bytes.mid(r.pos - 2, 2);
            item.data = r.data();
            job.items << item;
        } else if (r.take("D1")) {
            item.kind = Item::Barcode;
            if (!r.number(2, &item.barWidth) || !r.number(3, &item.barHeight) || item.barWidth == 0) {
                job.error = QStringLiteral("bad barcode") + where(at);
            } else {
                item.data = r.data();
                job.items << item;
            }
        } else if (r.take("GM")) {
            item.kind = Item::Graphic;
            if (!r.number(4, &n) || !r.take(",")) {
                job.error = QStringLiteral("bad graphic header") + where(at);
            } else {
                // The length is four digits, so a graphic holds at most 9999 bytes.
                item.data = r.bytes(n);
                if (item.data.size() != n)
                    job.error = QStringLiteral("graphic cut short") + where(at);
                else
                    job.items << item;
            }
        } else if (r.take("FW")) {
            item.kind = Item::Line;
            if (!r.number(2, &item.barWidth)) {
                job.error = QStringLiteral("bad line") + where(at);
            } else {
                item.vertical = r.take("V");
                if (!item.vertical && !r.take("H"))
                    job.error = QStringLiteral("bad line direction") + where(at);
                else if (!r.number(4, &item.barHeight, false))
                    job.error = QStringLiteral("bad line length") + where(at);
                else
                    job.items << item;
            }
        } else if (r.take("2D50,")) {
            int cols = 0;
            int rows = 0;
            // Columns and rows are checked for form but not kept; only the cell size reaches the
            // items.
            if (!r.number(2, &cellW) || !r.take(",") || !r.number(2, &cellH) || !r.take(",") || !r.number(3, &cols)
                || !r.take(",") || !r.number(3, &rows))
                job.error = QStringLiteral("bad Data Matrix settings") + where(at);
        } else if (r.take("DN")) {
            item.kind = Item::DataMatrix;
            item.cellWidth = cellW;
            item.cellHeight = cellH;
            if (!r.number(4, &n) || !r.take(",")) {
                job.error = QStringLiteral("bad Data Matrix data header") + where(at);
            } else {
                item.data = r.bytes(n);
                if (item.data.size() != n)
                    job.error = QStringLiteral("Data Matrix data cut short") + where(at);
                else if (!r.atEnd() && bytes.at(r.pos) != Esc)
                    job.error = QStringLiteral("more Data Matrix data than announced") + where(r.pos);
                else
                    job.items << item;
            }
        } else if (r.take("Q")) {
            if (!r.number(6, &job.copies, false))
                job.error = QStringLiteral("bad quantity") + where(at);
        } else {
            // Example: ESC followed by "K1" is reported as "unknown command ESC 4b 31" with its
            // offset.
            job.error = QStringLiteral("unknown command ESC %1").arg(QString::fromLatin1(bytes.mid(at + 1, 2).toHex(' ')))
                + where(at);
        }
        // The first error ends reading; items collected before it stay in the job.
        if (!job.error.isEmpty())
            break;
    }
    if (job.error.isEmpty() && !job.complete)
        job.error = QStringLiteral("no job end (ESC Z)");
    // A job that failed or lacks ESC Z claims everything to the end of the input.
    job.end = bytes.size();
    return job;
}

QList<QByteArray> split(const QByteArray &bytes)
{
    QList<QByteArray> jobs;
    int pos = 0;
    while (pos < bytes.size()) {
        // This applies only after a first job. Blank input on its own still goes through parse and
        // becomes one piece that reports no job start.
        if (!jobs.isEmpty() && bytes.mid(pos).trimmed().isEmpty()) {
            jobs.last() += bytes.mid(pos);
            break;
        }
        const Job job = parse(bytes, pos);
        // For a failed or unfinished job the rest of the input becomes this one piece, which ends
        // the loop.
        const int end = job.complete && job.error.isEmpty() ? job.end : bytes.size();
        jobs << bytes.mid(pos, end - pos);
        pos = end;
    }
    return jobs;
}

} // namespace Sbpl
