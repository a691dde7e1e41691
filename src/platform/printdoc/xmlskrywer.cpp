/*
 * Writes XML straight into the caller's string, with a start tag left open so that attributes can
 * follow it. sluitBegin closes that tag as ">" or, for an empty element, as "/>", and m_oop tracks
 * which end tags are still owed. Text that needs escaping goes through the inner QXmlStreamWriter,
 * which writes into the scratch string m_kras; the result is then copied out.
 */
#include "platform/printdoc/xmlskrywer.h"

namespace printdoc {

namespace {

// Whether QXmlStreamWriter would write the text other than as it stands.
bool moetOntsnap(QStringView t)
{
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == u'"' || u >= 0xfffe)
            return true;
    }
    return false;
}

// A character that XML cannot hold: QXmlStreamWriter leaves it out and
// fails the whole document.
bool nieXml(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u >= 0xfffe;
}

// The text with each such character as a blank.
QString alsXml(QStringView teks)
{
    QString t = teks.toString();
    for (QChar &c : t)
        if (nieXml(c))
            c = QLatin1Char(' ');
    return t;
}

} // namespace

XmlSkrywer::XmlSkrywer(QString *uit) : m_uit(uit), m_ontsnap(&m_kras) {}

void XmlSkrywer::sluitBegin()
{
    // Once a start tag has been closed, further calls here add nothing.
    if (!m_inBegin)
        return;
    m_inBegin = false;
    // An empty element is complete at "/>", so it leaves the stack of open elements here.
    if (m_leeg) {
        m_uit->append(QLatin1String("/>"));
        m_oop.pop_back();
    } else {
        m_uit->append(QLatin1Char('>'));
    }
    m_leeg = false;
}

void XmlSkrywer::writeStartElement(const QString &naam)
{
    sluitBegin();
    m_oop.push_back(naam);
    m_uit->append(QLatin1Char('<'));
    m_uit->append(naam);
    m_inBegin = true;
}

void XmlSkrywer::writeEmptyElement(const QString &naam)
{
    writeStartElement(naam);
    m_leeg = true;
}

void XmlSkrywer::writeAttribute(const QString &naam, const QString &waarde)
{
    m_uit->append(QLatin1Char(' '));
    m_uit->append(naam);
    m_uit->append(QLatin1String("=\""));
    ontsnap(waarde, true);
    m_uit->append(QLatin1Char('"'));
}

void XmlSkrywer::writeEndElement()
{
    if (m_oop.empty())
        return;
    // The start tag is still open and the element got no content, so it ends as "<a/>".
    if (m_inBegin && !m_leeg) {
        m_uit->append(QLatin1String("/>"));
        m_inBegin = false;
        m_oop.pop_back();
        return;
    }
    sluitBegin();
    // After an empty element this call closes the enclosing element, as QXmlStreamWriter does.
    if (m_oop.empty())
        return;
    m_uit->append(QLatin1String("</"));
    m_uit->append(m_oop.back());
    m_uit->append(QLatin1Char('>'));
    m_oop.pop_back();
}

void XmlSkrywer::writeCharacters(QStringView teks)
{
    sluitBegin();
    ontsnap(teks, false);
}

void XmlSkrywer::ontsnap(QStringView teks, bool waarde)
{
    // Fast path: most texts need no escaping and skip the inner writer entirely.
    if (!moetOntsnap(teks)) {
        m_uit->append(teks);
        return;
    }
    m_kras.resize(0);
    if (!waarde) {
        m_ontsnap.writeCharacters(alsXml(teks));
        m_uit->append(m_kras);
        return;
    }
    // An attribute of an element of its own: <a b="..."
    m_ontsnap.writeEmptyElement(QStringLiteral("a"));
    m_ontsnap.writeAttribute(QStringLiteral("b"), alsXml(teks));
    // The scratch holds `<a b="value"`, with no ">" yet. For x<y it is `<a b="x&lt;y"` (13
    // characters), and sliced(6, 6) gives x&lt;y.
    m_uit->append(QStringView(m_kras).sliced(6, m_kras.size() - 7));
    m_ontsnap.writeEndElement();
    m_kras.resize(0);
}

} // namespace printdoc
