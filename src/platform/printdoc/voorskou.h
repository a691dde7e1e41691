#pragma once
// The page-by-page view of a print document: previous and next page, zoom,
// print (through the print dialog) and save as PDF, with a progress bar
// while a document is printed or saved. Page Up/Down, Home/End and the mouse
// wheel past the page's end turn the pages; Ctrl+P prints.

#include "platform/printdoc/dokument.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace printdoc {

class BladsyVlak;

class Voorskou : public QWidget {
    Q_OBJECT
public:
    explicit Voorskou(Dokument *dokument, QWidget *parent = nullptr);

    Dokument *dokument() const { return m_dok; }
    int bladsy() const { return m_bladsy; } // from 0
    void stelBladsy(int bladsy);
    // Zoom as a factor of the paper's true size; 0 fits the page's width.
    double zoem() const { return m_zoem; }
    void stelZoem(double zoem);
    // Pixels per twip at the zoom in force.
    double skaal() const;
    void stelTaal(int taal);

    // Writes the document as PDF; a file that cannot be written gets a
    // message. Returns whether it was written.
    bool stoorPdf(const QString &pad);
    // The file that "Save as PDF" proposes: the document's name (the file it
    // was exported to, else "Dokument"/"Document") with ".pdf", in the folder
    // of the last PDF saved, else of the exported file, else the home folder.
    QString voorgesteldePdf() const;

public slots:
    void volgende();
    void vorige();
    void druk();    // print dialog, then print
    void kiesPdf(); // file dialog, then stoorPdf

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void herlaai();
    void werkBy();
    // Shows the progress bar for a document being written or printed.
    Dokument::Vordering vordering();

    Dokument *m_dok;
    QString m_naam; // the file the shown document was exported to, or ""
    int m_bladsy = 0;
    double m_zoem = 0;
    int m_taal = 0;
    QPushButton *m_vorige, *m_volgende, *m_druk, *m_pdf;
    QLabel *m_lblBladsy;
    QComboBox *m_zoemKeuse;
    QProgressBar *m_vordering;
    QScrollArea *m_rol;
    BladsyVlak *m_vlak;
};

} // namespace printdoc
