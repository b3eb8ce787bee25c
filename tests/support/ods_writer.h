/*
 * Text builders and a zip writer work together: OdsRows turns lists of cell texts into row XML,
 * OdsContent wraps named sheets of such rows and optional automatic styles into content.xml, and
 * OdsSettings gives settings.xml its active sheet. WriteOds then packages these strings with
 * libzip and builds a manifest that matches the parts it was given. AddStoredParts reopens a
 * package that already exists, so it runs after WriteOds. Sheet names and cell texts go through
 * OdsEscaped, while rows and styles are inserted as given.
 */
#pragma once
// Writes small OpenDocument spreadsheets for tests: the package itself and the XML of its parts.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <stdexcept>

// The namespace declarations shared by the root elements of content.xml and settings.xml, spliced
// in as one attribute string.
inline const char* const kOdsNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\"";

// A package: the mimetype first and stored, the manifest, content.xml and (when given) settings.xml.
// Throws std::runtime_error when the file cannot be written.
inline void WriteOds(const QString& path, const QString& contentXml, const QString& settingsXml = {},
                     const char* mimetype = "application/vnd.oasis.opendocument.spreadsheet") {
    const QByteArray type(mimetype);
    // The root entry carries the same media type as the mimetype part. settings.xml is listed only
    // when settingsXml is not empty, matching the part added below.
    const QByteArray manifest =
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                   "manifest:version=\"1.2\">\n"
                   " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                   "manifest:media-type=\"") +
        type +
        "\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n" +
        (settingsXml.isEmpty() ? QByteArray()
                               : QByteArray(" <manifest:file-entry manifest:full-path=\"settings.xml\" "
                                            "manifest:media-type=\"text/xml\"/>\n")) +
        "</manifest:manifest>\n";
    const QByteArray content = contentXml.toUtf8();
    const QByteArray settings = settingsXml.toUtf8();

    // The old file goes first; with ZIP_TRUNCATE the package holds only the parts added below.
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create " + path.toStdString());
    // The buffers stay alive until zip_close, which is when libzip reads them.
    const auto add = [archive](const char* name, const QByteArray& data, bool stored) {
        // The last argument 0 tells libzip not to free the buffer, which stays owned by the
        // QByteArrays of WriteOds.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        // When zip_file_add fails, the source still belongs to the caller and is freed below; on
        // success the archive owns it.
        const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            throw std::runtime_error(std::string("cannot add ") + name);
        }
        // OpenDocument wants the mimetype part first and uncompressed, so a reader can identify
        // the file from its leading bytes. The other parts keep libzip's default compression.
        if (stored)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    };
    try {
        // Added first, so it becomes the first entry of the archive.
        add("mimetype", type, true);
        add("META-INF/manifest.xml", manifest, false);
        add("content.xml", content, false);
        if (!settings.isEmpty())
            add("settings.xml", settings, false);
    } catch (...) {
        // A failed add abandons the archive without writing it, then rethrows the same error to
        // the caller.
        zip_discard(archive);
        throw;
    }
    // zip_close writes the file; when it fails the handle is still open, so it is discarded before
    // throwing.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

inline QString OdsEscaped(const QString& text) {
    // Escapes &, <, > and double quotes, which covers both element text and the double-quoted
    // attribute values used here.
    return text.toHtmlEscaped();
}

// Adds parts to the package at path, stored as they are, after its own; libzip writes the package
// anew. Throws std::runtime_error when it cannot.
inline void AddStoredParts(const QString& path, const QList<QPair<QByteArray, QByteArray>>& parts) {
    int error = 0;
    // Flags 0 open an existing package only, so a missing path fails here instead of creating a
    // new file.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, &error);
    if (!archive)
        throw std::runtime_error("cannot open " + path.toStdString());
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        // Without ZIP_FL_OVERWRITE, a name that already exists in the package makes the add fail.
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, 0) : -1;
        if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0) {
            // Once added, a source belongs to the archive. So it is freed by hand only when the
            // add itself failed, and zip_discard releases the rest.
            if (source && index < 0)
                zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name.toStdString());
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// content.xml of a spreadsheet with these sheets, each given by its name and its rows' XML, and the
// given automatic styles (number formats) for the cells' table:style-name.
inline QString OdsContent(const QList<QPair<QString, QString>>& sheets, const QString& automaticStyles = {}) {
    // Automatic styles go in before the body; when none are given, the element is left out.
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ") +
        QString::fromLatin1(kOdsNamespaces) + QStringLiteral(" office:version=\"1.2\">") +
        (automaticStyles.isEmpty()
             ? QString()
             : QStringLiteral("<office:automatic-styles>%1</office:automatic-styles>").arg(automaticStyles)) +
        QStringLiteral("<office:body><office:spreadsheet>");
    // Each sheet gets one column declaration and its rows verbatim, so they must already be valid
    // XML. For example, ("S", OdsRows({{"a"}})) gives a table named S holding one row with one
    // string cell.
    for (const auto& [name, rows] : sheets)
        xml += QStringLiteral("<table:table table:name=\"%1\"><table:table-column/>%2</table:table>")
                   .arg(OdsEscaped(name), rows);
    return xml + QStringLiteral("</office:spreadsheet></office:body></office:document-content>");
}

// Rows of text cells; an empty text is an empty cell.
inline QString OdsRows(const QList<QStringList>& rows) {
    QString xml;
    for (const QStringList& row : rows) {
        xml += QStringLiteral("<table:table-row>");
        // An empty text gives a bare cell without a value type. For example, the row {"A", ""}
        // gives a string cell holding A, then <table:table-cell/>.
        for (const QString& text : row)
            xml += text.isEmpty()
                       ? QStringLiteral("<table:table-cell/>")
                       : QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p>"
                                        "</table:table-cell>")
                             .arg(OdsEscaped(text));
        xml += QStringLiteral("</table:table-row>");
    }
    return xml;
}

// settings.xml naming the active sheet.
inline QString OdsSettings(const QString& activeSheet) {
    // The active sheet is named as the ActiveTable item of the first view in the ooo:view-settings
    // map.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-settings ") +
           QString::fromLatin1(kOdsNamespaces) +
           QStringLiteral(
               " office:version=\"1.2\"><office:settings>"
               "<config:config-item-set config:name=\"ooo:view-settings\">"
               "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
               "<config:config-item config:name=\"ViewId\" config:type=\"string\">view1</config:config-item>"
               "<config:config-item config:name=\"ActiveTable\" "
               "config:type=\"string\">%1</config:config-item>"
               "</config:config-item-map-entry></config:config-item-map-indexed>"
               "</config:config-item-set></office:settings></office:document-settings>")
               .arg(OdsEscaped(activeSheet));
}
