#pragma once

#include "exchange/cranefields.h"

#include <QString>

#include <functional>
#include <vector>

class QIODevice;
class QXmlStreamReader;

// Where and why a file could not be read.
struct TFileProblem {
    enum Kind { None, Parser, NotWholeNumber, TooMany };
    Kind kind = None;
    QString text; // the parser's message, the value that is not a whole number, or the limit
    QString name; // the element or attribute of that value, or the element there are too many of
    qint64 line = 0;
    qint64 column = 0;
};

// What the reader of one FileVersion made of a file.
struct TCraneReading {
    enum Status { Read, WrongUnit, Damaged };
    Status status = Read;
    // Not refused (yet): the reader goes on collecting its values.
    bool Reading() const { return status == Read; }
    int fileUnit = 0;
    TFileProblem problem;
    TCraneImport crane;
};

// A FileVersion element among the document element's children.
struct TFileVersionMark {
    bool text = false; // a text element: exactly one child node, a text node
    QString value;
    qint64 line = 0;
    qint64 column = 0;
};

struct TCraneFileContent {
    bool wellFormed = false;
    TFileProblem problem; // when not well-formed
    std::vector<TFileVersionMark> versions;
    TCraneReading v1;
    TCraneReading v2;
};

// How many records of each kind a file may hold, all charts together: far more than any crane has,
// and few enough that a file of nothing but empty elements cannot use up the memory.
struct TRecordLimits {
    std::size_t loads = 10'000;
    std::size_t telescopes = 200'000;
    std::size_t loadData = 1'000'000;
    std::size_t hooks = 10'000;
};

// Reads a crane exchange file in one pass. Which reader applies is known only from the FileVersion
// elements, which may stand anywhere among the document element's children, so the pass gathers
// what both versions' readers take; a file holds the elements of one of them in practice.
class cCraneFileReader {
public:
    // The file's unit must equal databaseUnit. pump runs now and then, so that windows stay painted.
    explicit cCraneFileReader(int databaseUnit, std::function<void()> pump = {}, TRecordLimits limits = {});
    TCraneFileContent Read(const QString& fileName);
    TCraneFileContent Read(QIODevice& device);

private:
    enum Kind {
        Skip,
        Document,
        FileVersion,
        V2Crane,
        V2Load,
        V2Telescope,
        V2LoadData,
        V2Hook,
        V1CraneValue,
        V1Load,
        V1LoadValue,
        V1Telescope,
        V1TelescopeValue,
        V1LoadData,
        V1LoadDataValue,
        V1Hook,
        V1HookValue,
    };
    // An element whose kind matters; the text element test looks at its direct children only.
    struct Frame {
        Kind kind = Skip;
        int field = -1;
        qint64 line = 0;
        qint64 column = 0;
        int nodes = 0;
        int textNodes = 0;
        bool inRun = false;
        QString run;
        QString text;
        bool TracksText() const;
        void FlushRun();
        bool IsTextElement() const { return nodes == 1 && textNodes == 1; }
    };

    Kind ChildKind(const Frame* parent, QStringView name, int& field) const;
    bool Begin(Frame& frame, QXmlStreamReader& xml);
    // Counts one more record of the frame's kind; past its limit the reading stops as damaged.
    bool CountRecord(const Frame& frame, QXmlStreamReader& xml);
    void End(const Frame& frame);
    void CheckUnit(TCraneReading& reading, const QString& value, const QString& name, qint64 line,
                   qint64 column);
    void BeginV2Crane(QXmlStreamReader& xml, const Frame& frame);
    Kind V1ChildKind(Kind parent, QStringView name, int& field) const;
    void BeginV1(Kind kind);
    void EndV1(const Frame& frame);

    // Charts repeat their boom lengths, radii and cells thousands of times; one shared copy of each
    // recent text keeps a large file's records small.
    class TextPool {
    public:
        TextPool();
        QString Text(QStringView text);

    private:
        std::vector<QString> slots_;
    };

    int databaseUnit_;
    std::function<void()> pump_;
    TRecordLimits limits_;
    TRecordLimits counts_;
    TFileProblem tooMany_;
    TextPool pool_;
    TCraneFileContent content_;
};
