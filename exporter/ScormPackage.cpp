/*
 * Builds a lesson's SCORM package in memory: an XML manifest and the web page, joined in a zip
 * archive. The edition picks one of two tables of strings, and the manifest takes from it whatever
 * differs between the editions; its elements and their order are the same for both. Identifiers
 * and the page's file name derive from the lesson's name, which ties the parts of the manifest to
 * each other and to the archive.
 */
#include "exporter/ScormPackage.h"

#include "exporter/ZipArchive.h"

#include <QXmlStreamWriter>

namespace {

struct Edition
{
    const char *contentPackaging; // the manifest's own namespace
    const char *packagingSchema;
    const char *adlcp; // the namespace of the SCO attribute
    const char *adlcpSchema;
    const char *scormType; // the SCO attribute's name
    const char *schemaVersion;
};

// The tables are filled by position and each field is a plain string, so two swapped entries would
// still compile.
constexpr Edition scorm12 { "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
    "imscp_rootv1p1p2.xsd", "http://www.adlnet.org/xsd/adlcp_rootv1p2", "adlcp_rootv1p2.xsd",
    "scormtype", "1.2" };
constexpr Edition scorm2004 { "http://www.imsglobal.org/xsd/imscp_v1p1", "imscp_v1p1.xsd",
    "http://www.adlnet.org/xsd/adlcp_v1p3", "adlcp_v1p3.xsd", "scormType", "2004 4th Edition" };

const Edition &editionOf(ScormEdition edition)
{
    return edition == ScormEdition::Scorm2004 ? scorm2004 : scorm12;
}

// The manifest's links and the archive's entry both take the name from here; if they differed, the
// manifest would point to a page that is not in the package.
QString pageName(const ScormLesson &lesson)
{
    return lesson.name + QStringLiteral(".html");
}

} // namespace

// This short name is not the manifest's schema version, which for 2004 reads "2004 4th Edition".
QString editionName(ScormEdition edition)
{
    return edition == ScormEdition::Scorm2004 ? QStringLiteral("2004") : QStringLiteral("1.2");
}

QByteArray scormManifest(ScormEdition edition, const ScormLesson &lesson)
{
    const Edition &e = editionOf(edition);
    const QString contentPackaging = QLatin1String(e.contentPackaging);
    const QString adlcp = QLatin1String(e.adlcp);
    const QString schemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    // For the lesson "essentials" this gives folvane-essentials, and the suffixes -package, -item
    // and -page keep the other identifiers distinct from it, as they share one document.
    const QString organization = QStringLiteral("folvane-") + lesson.name;
    const QString resource = organization + QStringLiteral("-page");

    QByteArray manifest;
    QXmlStreamWriter xml(&manifest);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Declared ahead of the first element, the namespaces are written on the manifest element and
    // hold for everything inside it, with the prefixes chosen here.
    xml.writeDefaultNamespace(contentPackaging);
    xml.writeNamespace(adlcp, QStringLiteral("adlcp"));
    xml.writeNamespace(schemaInstance, QStringLiteral("xsi"));
    xml.writeStartElement(contentPackaging, QStringLiteral("manifest"));
    xml.writeAttribute(QStringLiteral("identifier"), organization + QStringLiteral("-package"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    // The value is a list of pairs, each a namespace followed by its schema file, so the order of
    // the four strings matters.
    xml.writeAttribute(schemaInstance, QStringLiteral("schemaLocation"),
        QStringList { contentPackaging, QLatin1String(e.packagingSchema), adlcp,
            QLatin1String(e.adlcpSchema) }
            .join(u' '));

    xml.writeStartElement(contentPackaging, QStringLiteral("metadata"));
    xml.writeTextElement(contentPackaging, QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    xml.writeTextElement(
        contentPackaging, QStringLiteral("schemaversion"), QLatin1String(e.schemaVersion));
    xml.writeEndElement();

    xml.writeStartElement(contentPackaging, QStringLiteral("organizations"));
    // This must equal the identifier of the organization element below, which it names as the one
    // to use.
    xml.writeAttribute(QStringLiteral("default"), organization);
    xml.writeStartElement(contentPackaging, QStringLiteral("organization"));
    xml.writeAttribute(QStringLiteral("identifier"), organization);
    // The writer escapes the text, so a title with "&" or "<" still gives well-formed XML.
    xml.writeTextElement(contentPackaging, QStringLiteral("title"), lesson.title);
    xml.writeStartElement(contentPackaging, QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("identifier"), organization + QStringLiteral("-item"));
    // Links the item to the resource element below through that element's identifier.
    xml.writeAttribute(QStringLiteral("identifierref"), resource);
    xml.writeTextElement(contentPackaging, QStringLiteral("title"), lesson.title);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(contentPackaging, QStringLiteral("resources"));
    xml.writeStartElement(contentPackaging, QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), resource);
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    // The attribute is scormtype in 1.2 and scormType in 2004; XML tells the two apart by case.
    xml.writeAttribute(adlcp, QLatin1String(e.scormType), QStringLiteral("sco"));
    xml.writeAttribute(QStringLiteral("href"), pageName(lesson));
    // An empty element closes itself but still takes the attribute written next, so the two end
    // calls after it close resource and resources.
    xml.writeEmptyElement(contentPackaging, QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("href"), pageName(lesson));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndDocument();
    return manifest;
}

QByteArray scormPackage(
    ScormEdition edition, const ScormLesson &lesson, const QByteArray &page, const QDateTime &made)
{
    return zipArchive({ { QStringLiteral("imsmanifest.xml"), scormManifest(edition, lesson) },
                          { pageName(lesson), page } },
        made);
}
