#pragma once
// A writer of XML into a text, for documents of millions of elements: the
// calls of QXmlStreamWriter that the ODF export uses, with the same output
// (names written as given, an element without content closed as "<a/>",
// texts and attribute values escaped as QXmlStreamWriter escapes them),
// without its cost per call. A character that XML cannot hold (a control
// character other than tab, LF and CR; U+FFFE, U+FFFF) is written as a
// blank, where QXmlStreamWriter would leave it out and fail. The owner of the text takes it as it grows
// and may empty it between elements.

#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>
#include <vector>

namespace printdoc {

class XmlSkrywer {
public:
    explicit XmlSkrywer(QString *uit);

    void writeStartElement(const QString &naam);
    void writeEmptyElement(const QString &naam);
    void writeAttribute(const QString &naam, const QString &waarde);
    void writeEndElement();
    void writeCharacters(QStringView teks);
    bool hasError() const { return m_ontsnap.hasError(); }

private:
    void sluitBegin();
    void ontsnap(QStringView teks, bool waarde);

    QString *m_uit;
    std::vector<QString> m_oop; // the open elements
    bool m_inBegin = false;     // the start tag is open for attributes
    bool m_leeg = false;        // ... of an empty element
    // Texts that need escaping go through QXmlStreamWriter itself.
    QString m_kras;
    QXmlStreamWriter m_ontsnap;
};

} // namespace printdoc
