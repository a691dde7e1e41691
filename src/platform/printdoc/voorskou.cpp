/*
 * Page preview widget. It has a toolbar (previous, next, page label, zoom, print, PDF, progress
 * bar) and a scroll area holding BladsyVlak, which paints the current page through
 * Dokument::tekenBladsy at skaal(). The state is m_bladsy, m_zoem and m_taal, and each change ends
 * in werkBy. werkBy clamps the page, refreshes the label and buttons, and resizes BladsyVlak. The
 * document's verander signal reloads the view to page 0. Printing and PDF export report progress
 * through the callback from vordering(). The folder of a saved PDF is kept for the next suggested
 * name.
 */
#include "platform/printdoc/voorskou.h"

#include "platform/desktop/desktop.h"
#include "platform/leer/veiligskryf.h"
#include "platform/printdoc/dokument.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace printdoc {

namespace {
// The folder of the last PDF saved in this run.
QString &laastePdfGids()
{
    // Empty until a PDF is saved successfully.
    static QString g;
    return g;
}
} // namespace

// The page itself, drawn at the view's scale.
class BladsyVlak : public QWidget {
public:
    // Opaque paint is possible because TekenBladsy fills the whole page white. setWidget reparents
    // the widget into the scroll area.
    explicit BladsyVlak(Voorskou *v) : QWidget(nullptr), m_v(v) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void pasGrootteAan()
    {
        // Page twips times pixels per twip. Example: at 100% on 96 dpi the scale is 0.0667, so the
        // A4 width of 11906 twips becomes 794 px.
        const QSizeF s = m_v->dokument()->bladsyGrootte(m_v->bladsy()) * m_v->skaal();
        // Rounded up and at least 1×1, so no page edge is cut off.
        setFixedSize(qMax(1, qCeil(s.width())), qMax(1, qCeil(s.height())));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const double s = m_v->skaal();
        p.scale(s, s);
        m_v->dokument()->tekenBladsy(p, m_v->bladsy());
    }

private:
    Voorskou *m_v;
};

Voorskou::Voorskou(Dokument *dokument, QWidget *parent) : QWidget(parent), m_dok(dokument)
{
    m_vorige = new QPushButton(QStringLiteral("<"), this);
    m_vorige->setObjectName(QStringLiteral("cmdVorige"));
    m_volgende = new QPushButton(QStringLiteral(">"), this);
    m_volgende->setObjectName(QStringLiteral("cmdVolgende"));
    m_lblBladsy = new QLabel(this);
    m_lblBladsy->setObjectName(QStringLiteral("lblBladsy"));
    m_zoemKeuse = new QComboBox(this);
    m_zoemKeuse->setObjectName(QStringLiteral("cmbZoem"));
    // Entry 0, with data 0.0, means fit to width; the other entries carry factors from 0.5 to 2.0.
    m_zoemKeuse->addItem(QString(), 0.0);
    for (int z : {50, 75, 100, 150, 200})
        m_zoemKeuse->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    m_druk = new QPushButton(this);
    m_druk->setObjectName(QStringLiteral("cmdDruk"));
    m_pdf = new QPushButton(QStringLiteral("PDF"), this);
    m_pdf->setObjectName(QStringLiteral("cmdPdf"));
    for (QPushButton *k : {m_vorige, m_volgende})
        k->setFixedWidth(28);

    m_rol = new QScrollArea(this);
    m_rol->setObjectName(QStringLiteral("rolBladsy"));
    m_rol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rol->setBackgroundRole(QPalette::Dark);
    m_vlak = new BladsyVlak(this);
    m_rol->setWidget(m_vlak);

    auto *balk = new QHBoxLayout;
    balk->setContentsMargins(0, 0, 0, 0);
    balk->addWidget(m_vorige);
    balk->addWidget(m_lblBladsy, 1);
    balk->addWidget(m_volgende);
    balk->addWidget(m_zoemKeuse);
    balk->addWidget(m_druk);
    balk->addWidget(m_pdf);
    m_vordering = new QProgressBar(this);
    m_vordering->setObjectName(QStringLiteral("pbarVsp"));
    m_vordering->setMaximumWidth(150);
    m_vordering->hide();
    balk->addWidget(m_vordering);
    auto *uitleg = new QVBoxLayout(this);
    uitleg->setContentsMargins(0, 0, 0, 0);
    uitleg->setSpacing(2);
    uitleg->addLayout(balk);
    uitleg->addWidget(m_rol, 1);

    connect(m_vorige, &QPushButton::clicked, this, &Voorskou::vorige);
    connect(m_volgende, &QPushButton::clicked, this, &Voorskou::volgende);
    connect(m_druk, &QPushButton::clicked, this, &Voorskou::druk);
    connect(m_pdf, &QPushButton::clicked, this, &Voorskou::kiesPdf);
    connect(m_zoemKeuse, &QComboBox::activated, this,
            [this](int i) { stelZoem(m_zoemKeuse->itemData(i).toDouble()); });
    connect(m_dok, &Dokument::verander, this, &Voorskou::herlaai);

    // The keys of a page viewer, wherever the focus is in the view.
    auto sleutel = [this](const QKeySequence &k, auto f) {
        auto *s = new QShortcut(k, this);
        // The shortcuts work while any child of the view has focus.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, f);
    };
    sleutel(QKeySequence(Qt::Key_PageDown), [this] { volgende(); });
    sleutel(QKeySequence(Qt::Key_PageUp), [this] { vorige(); });
    sleutel(QKeySequence(Qt::Key_Home), [this] { stelBladsy(0); });
    // stelBladsy clamps the index, so End on an empty document gives page 0.
    sleutel(QKeySequence(Qt::Key_End), [this] { stelBladsy(m_dok->aantalBladsye() - 1); });
    sleutel(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { druk(); });
    // The filter sees wheel events on the viewport before the scroll area scrolls.
    m_rol->viewport()->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    stelTaal(0);
    herlaai();
}

double Voorskou::skaal() const
{
    // Screen pixels per twip: 96 dpi gives 0.0667.
    const double pxPerTwip = logicalDpiX() / 1440.0;
    if (m_zoem > 0)
        return m_zoem * pxPerTwip;
    const double breedte = m_dok->bladsyGrootte(m_bladsy).width();
    // The width left beside a vertical scroll bar, so that fitting the
    // width never needs a horizontal one.
    const int beskikbaar =
        m_rol->width() - 2 * m_rol->frameWidth() - m_rol->verticalScrollBar()->sizeHint().width() - 4;
    // Before layout, or for a zero-width page, the view falls back to half scale.
    if (breedte <= 0 || beskikbaar <= 0)
        return 0.5 * pxPerTwip;
    return beskikbaar / breedte;
}

void Voorskou::stelBladsy(int bladsy)
{
    // qMax keeps the upper bound at 0 or more, so an empty document clamps to page 0.
    m_bladsy = qBound(0, bladsy, qMax(0, m_dok->aantalBladsye() - 1));
    werkBy();
}

void Voorskou::stelZoem(double zoem)
{
    // Zero or less means fit to width. findData selects the matching entry; a factor not in the
    // list leaves the choice as it was.
    m_zoem = zoem > 0 ? zoem : 0;
    const int i = m_zoemKeuse->findData(m_zoem);
    if (i >= 0)
        m_zoemKeuse->setCurrentIndex(i);
    werkBy();
}

void Voorskou::stelTaal(int taal)
{
    m_taal = taal;
    desktop::stelTaal(this, taal);
    // Any nonzero taal picks the English texts.
    const bool en = taal != 0;
    m_vorige->setToolTip(en ? QStringLiteral("Previous page") : QStringLiteral("Vorige bladsy"));
    m_volgende->setToolTip(en ? QStringLiteral("Next page") : QStringLiteral("Volgende bladsy"));
    m_druk->setText(en ? QStringLiteral("Print") : QStringLiteral("Druk"));
    m_pdf->setToolTip(en ? QStringLiteral("Save as PDF") : QStringLiteral("Stoor as PDF"));
    m_zoemKeuse->setItemText(0, en ? QStringLiteral("Width") : QStringLiteral("Wydte"));
    m_zoemKeuse->setToolTip(en ? QStringLiteral("Zoom") : QStringLiteral("Zoem"));
    werkBy();
}

void Voorskou::volgende()
{
    stelBladsy(m_bladsy + 1);
}

void Voorskou::vorige()
{
    stelBladsy(m_bladsy - 1);
}

void Voorskou::herlaai()
{
    // A report names the file it exports to while it ends its document.
    if (m_dok->isKlaar())
        m_naam = m_dok->UitvoerLeer();
    m_bladsy = 0;
    werkBy();
}

void Voorskou::werkBy()
{
    const int n = m_dok->aantalBladsye();
    // Clamped again, because the page count may have changed since the page was chosen.
    m_bladsy = qBound(0, m_bladsy, qMax(0, n - 1));
    m_lblBladsy->setText((m_taal != 0 ? QStringLiteral("Page %1 of %2") : QStringLiteral("Bladsy %1 van %2"))
                             .arg(m_bladsy + 1)
                             .arg(n));
    m_vorige->setEnabled(m_bladsy > 0);
    m_volgende->setEnabled(m_bladsy + 1 < n);
    m_vlak->pasGrootteAan();
}

void Voorskou::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_vlak->pasGrootteAan();
}

bool Voorskou::eventFilter(QObject *o, QEvent *e)
{
    // The wheel scrolls the page; past its top or bottom it turns the page.
    if (o == m_rol->viewport() && e->type() == QEvent::Wheel) {
        const int dy = static_cast<QWheelEvent *>(e)->angleDelta().y();
        QScrollBar *balk = m_rol->verticalScrollBar();
        // Wheel down at the bottom, with a later page, turns the page and jumps to its top.
        // Returning true keeps the scroll area from also scrolling.
        if (dy < 0 && balk->value() >= balk->maximum() && m_bladsy + 1 < m_dok->aantalBladsye()) {
            volgende();
            balk->setValue(balk->minimum());
            return true;
        }
        if (dy > 0 && balk->value() <= balk->minimum() && m_bladsy > 0) {
            vorige();
            balk->setValue(balk->maximum());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Voorskou::druk()
{
    // HighResolution, so druk paints at the printer's full resolution.
    QPrinter drukker(QPrinter::HighResolution);
    QPrintDialog dlg(&drukker, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const bool ok = m_dok->druk(drukker, vordering());
    // Hidden in every case, as a failed job may stop before the last progress call.
    m_vordering->hide();
    if (!ok)
        desktop::fout(this, m_taal != 0 ? QStringLiteral("The document could not be printed.")
                                        : QStringLiteral("Die dokument kon nie gedruk word nie."));
}

QString Voorskou::voorgesteldePdf() const
{
    const QFileInfo uitvoer(m_naam);
    QString gids = laastePdfGids();
    // The folder is the last saved PDF's folder while it still exists, else the export file's
    // folder when it exists, else home.
    if (gids.isEmpty() || !QFileInfo(gids).isDir())
        gids = !m_naam.isEmpty() && uitvoer.absoluteDir().exists() ? uitvoer.absolutePath() : QDir::homePath();
    // completeBaseName drops only the last suffix: "a.b.odt" gives "a.b".
    QString naam = m_naam.isEmpty() ? QString() : uitvoer.completeBaseName();
    if (naam.isEmpty())
        naam = m_taal != 0 ? QStringLiteral("Document") : QStringLiteral("Dokument");
    return QDir(gids).filePath(naam + QStringLiteral(".pdf"));
}

void Voorskou::kiesPdf()
{
    QFileDialog dlg(this, m_taal != 0 ? QStringLiteral("Save as PDF") : QStringLiteral("Stoor as PDF"));
    dlg.setObjectName(QStringLiteral("dlgPdf"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    const QString voorstel = voorgesteldePdf();
    dlg.setDirectory(QFileInfo(voorstel).absolutePath());
    dlg.selectFile(QFileInfo(voorstel).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    QString pad = dlg.selectedFiles().constFirst();
    if (pad.isEmpty())
        return;
    // Checked without case, so "x.PDF" is kept as it is.
    if (!pad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        pad += QStringLiteral(".pdf");
    // The folder is remembered only when the PDF was written.
    if (stoorPdf(pad))
        laastePdfGids() = QFileInfo(pad).absolutePath();
}

Dokument::Vordering Voorskou::vordering()
{
    // The range is at least 1, since a 0–0 range would show a busy bar.
    m_vordering->setRange(0, std::max(1, m_dok->aantalBladsye()));
    m_vordering->setValue(0);
    m_vordering->show();
    // The callback captures this and hides the bar once every page is done.
    return [this](int gedoen, int totaal) {
        m_vordering->setRange(0, totaal);
        m_vordering->setValue(gedoen);
        if (gedoen >= totaal)
            m_vordering->hide();
    };
}

bool Voorskou::stoorPdf(const QString &pad)
{
    leer::Fout fout;
    const bool ok = m_dok->skryfPdf(pad, vordering(), &fout);
    m_vordering->hide();
    if (ok)
        return true;
    // leer::Boodskap joins the message with fout's reason in the view's language.
    desktop::fout(this, leer::Boodskap((m_taal != 0 ? QStringLiteral("The PDF file %1 cannot be written")
                                                        : QStringLiteral("Die PDF-leer %1 kan nie geskryf word nie"))
                                               .arg(pad),
                                           fout, m_taal));
    return false;
}

} // namespace printdoc
