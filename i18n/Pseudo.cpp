#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

struct Message
{
    QString source;
    QString comment;
};

struct Context
{
    QString name;
    QList<Message> messages;
};

// The text of the element the reader stands on. The files write a control character, such as the
// carriage return of a line break, as <byte value="xd"/>.
QString elementText(QXmlStreamReader &reader)
{
    QString text;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (reader.name() == QLatin1String("byte"))
                text += QChar(
                    reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Writes `text` as the element `name`, each carriage return as <byte value="xd"/>: an XML reader
// would read a bare one as a line feed.
void writeText(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    writer.writeStartElement(name);
    const QStringList parts = text.split(u'\r');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            writer.writeEmptyElement(QStringLiteral("byte"));
            writer.writeAttribute(QStringLiteral("value"), QStringLiteral("xd"));
        }
        writer.writeCharacters(parts[i]);
    }
    writer.writeEndElement();
}

// Each letter as an accented one of about its width.
QChar accented(QChar letter)
{
    static const QHash<QChar, QChar> accents = [] {
        const QString plain = QStringLiteral("aceinosuyzACEINOSUYZ");
        const QString marked = QStringLiteral("áçéîñöšûýžÀÇÉÎÑÖŠÛÝŽ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain[i], marked[i]);
        return map;
    }();
    return accents.value(letter, letter);
}

// One line of a text, accented and about 35 % longer. Placeholders (%1) and access keys (the
// letter after &) stay as they are, so that the program still fills them in and the key still
// works.
QString pseudoLine(const QString &line)
{
    QString result;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        result += c;
        if ((c == u'%' || c == u'&') && i + 1 < line.size())
            result += line[++i];
        else
            result.back() = accented(c);
    }
    const auto extra = qsizetype(std::lround(line.size() * 0.35));
    return result + QString(extra, u'~');
}

// A whole text: each line made pseudo, the text between brackets.
QString pseudoText(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString &line : lines)
        line = pseudoLine(line);
    return u'[' + lines.join(QStringLiteral("\r\n")) + u']';
}

} // namespace

// Writes the pseudo-language's translation file: every message of the given translation file
// (its sources) translated into accented, longer text between brackets, line by line.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: folvane-pseudo SOURCES.ts PSEUDO.ts\n", stderr);
        return 2;
    }
    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "folvane-pseudo: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QList<Context> contexts;
    QXmlStreamReader reader(&in);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name"))
            contexts.append({ elementText(reader), {} });
        else if (reader.name() == QLatin1String("source") && !contexts.isEmpty())
            contexts.back().messages.append({ elementText(reader), {} });
        else if (reader.name() == QLatin1String("comment") && !contexts.isEmpty()
            && !contexts.back().messages.isEmpty())
            contexts.back().messages.back().comment = elementText(reader);
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "folvane-pseudo: %s: %s\n", qPrintable(arguments[1]),
            qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(arguments[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "folvane-pseudo: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    for (const Context &context : std::as_const(contexts)) {
        writer.writeStartElement(QStringLiteral("context"));
        writer.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message &message : context.messages) {
            writer.writeStartElement(QStringLiteral("message"));
            writeText(writer, QStringLiteral("source"), message.source);
            if (!message.comment.isEmpty())
                writeText(writer, QStringLiteral("comment"), message.comment);
            writeText(writer, QStringLiteral("translation"), pseudoText(message.source));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
