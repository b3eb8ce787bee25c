#pragma once

class QIODevice;
class QString;
class sqlite_db;

// Writes one crane of a database as a FileVersion 2 exchange file: the values as the database holds
// them, child rows in id order, 4-space indent, LF line ends, empty elements short, no byte-order mark,
// so the same rows always give the same bytes.
class cCraneFileWriter {
public:
    explicit cCraneFileWriter(sqlite_db& db);
    bool HasCrane(int id);
    // unit: the working database's unit, which the file names once. False when the device or a query
    // failed; a failed query puts the database's reason into error (a device leaves it to the file).
    bool Write(int id, int unit, QIODevice& out, QString* error = nullptr);

private:
    sqlite_db& db_;
};
