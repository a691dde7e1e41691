#include "app/program.h"

#include "app/begin.h"
#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/desktop/desktop.h"
#include "platform/leer/veiligskryf.h"
#include "report/frmpp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The splash window: title, two coloured labels, a picture and Cancel.
QWidget *MaakEerste()
{
    auto *w = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setObjectName(QStringLiteral("FrmEerste"));
    w->setWindowTitle(QStringLiteral("Tandor Sport"));
    w->setFixedSize(6585 / 15, 5940 / 15);
    auto *lay = new QVBoxLayout(w);
    auto label = [&](const QString &t, const QColor &c) {
        auto *l = new QLabel(t, w);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(26);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        lay->addWidget(l);
    };
    label(QStringLiteral("TDQ Atletiek"), QColor(0, 0, 192));
    label(QStringLiteral("Atlete/Spanne"), QColor(192, 0, 0));
    QPixmap pic(3195 / 15, 2415 / 15);
    pic.fill(QColor(235, 240, 255));
    {
        QPainter g(&pic);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(192, 0, 0), 6));
        g.drawEllipse(pic.rect().adjusted(20, 20, -20, -20));
        g.setPen(QPen(QColor(0, 0, 192), 6));
        g.drawEllipse(pic.rect().adjusted(40, 40, -40, -40));
    }
    auto *img = new QLabel(w);
    img->setPixmap(pic);
    img->setAlignment(Qt::AlignCenter);
    lay->addWidget(img);
    auto *knop = new QPushButton(QStringLiteral("Kanseleer"), w);
    knop->setObjectName(QStringLiteral("cmdEinde"));
    knop->setFixedSize(1575 / 15, 525 / 15);
    QFont bf = knop->font();
    bf.setBold(true);
    knop->setFont(bf);
    lay->addWidget(knop, 0, Qt::AlignRight);
    QObject::connect(knop, &QPushButton::clicked, [] { Program::instance().Einde(); });
    return w;
}

void Sentreer(QWidget *w)
{
    if (const QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace

Program &Program::instance()
{
    static Program p;
    return p;
}

bool Program::Begin(const QString &programFolder)
{
    desktop::stelVerstekTaal([] { return G().gTaal; });
    m_gids = MetSkuinstreep(programFolder);
    G().gProgGids = m_gids;
    m_eerste = MaakEerste();
    Sentreer(m_eerste);
    m_eerste->show();
    try {
        G().gTaal = LeesTaal(m_gids);
    } catch (const db::Error &e) {
        // Without the options the program cannot start: say why.
        desktop::fout(m_eerste, e.message(3) + QStringLiteral("\n\n") + e.message(0), QStringLiteral("Tandor Sport"));
        m_eerste->hide();
        return false;
    }
    HoofVenster *v = venster(G().gTaal);
    // What killed writes of an earlier run left beside the documents and
    // in the temporary folder; the paths are known once the window loaded.
    leer::RuimOp({G().gGidsData, G().gGidsExcel2, G().gGidsImport});
    Sentreer(v);
    toon(v);
    m_eerste->hide();
    return true;
}

HoofVenster *Program::venster(int taal)
{
    const int i = taal == 0 ? 0 : 1;
    if (!m_vensters[i]) {
        auto *v = new HoofVenster(i == 0 ? 0 : 3);
        m_vensters[i] = v;
        connect(v, &HoofVenster::taalWissel, this, &Program::wisselTaal);
        connect(v, &HoofVenster::einde, this, &Program::Einde);
        // The other window loads inside the first one's load: its notices,
        // the same in the other language, are not shown. The first window
        // shows its own as one message in its language.
        const bool binne = m_laai > 0;
        {
            struct Laai {
                Program &p;
                HoofVenster *vorige;
                ~Laai()
                {
                    --p.m_laai;
                    p.m_binne = vorige;
                }
            } laai{*this, m_binne};
            if (binne)
                m_binne = v;
            ++m_laai;
            v->Laai();
        }
        bool waarskuwing = false;
        const QString teks = v->neemLaaiBoodskap(&waarskuwing);
        if (!binne && !teks.isEmpty())
            v->Meld(teks, waarskuwing);
    }
    return m_vensters[i];
}

HoofVenster *Program::sigbaar() const
{
    for (HoofVenster *v : m_vensters)
        if (v && v->isVisible())
            return v;
    return nullptr;
}

void Program::stelVeelkamp(bool aan)
{
    venster(0)->atlete().cmdVeelkamp->setEnabled(aan);
    venster(3)->atlete().cmdVeelkamp->setEnabled(aan);
}

void Program::toon(HoofVenster *v)
{
    v->show();
    v->raise();
    v->activateWindow();
    // The first showing and the language switch activate the window here,
    // whether or not the platform reports the window active.
    m_voorskouTel[v == m_vensters[0] ? 0 : 1] = report::VoorskouAktiverings();
    v->Aktiveer();
}

void Program::venstertAktief(HoofVenster *v, bool aktief)
{
    // Only a return from the preview window (it has been the active window
    // since) activates the window again: a message box or another dialog of
    // the program that closes does not.
    const int i = v == m_vensters[0] ? 0 : 1;
    if (!aktief || !v->isVisible())
        return;
    const int tel = report::VoorskouAktiverings();
    if (tel == m_voorskouTel[i])
        return;
    m_voorskouTel[i] = tel;
    v->Aktiveer();
}

void Program::wisselTaal(HoofVenster *van)
{
    const bool afr = van == m_vensters[0];
    G().gTaal = afr ? 3 : 0;
    van->hide();
    HoofVenster *ander = venster(afr ? 3 : 0);
    ander->VulWatVerander();
    ander->move(van->pos());
    toon(ander);
}

void Program::Einde()
{
    QCoreApplication::exit(0);
}

void Program::meldFout(QWidget *w, const db::Error &e)
{
    // The window loaded inside the first one's load meets the same files:
    // the first window tells it.
    if (m_foutGemeld || (w && w == m_binne))
        return;
    m_foutGemeld = true;
    desktop::fout(w, e.message(G().gTaal));
}

void Program::herstel()
{
    for (HoofVenster *&v : m_vensters) {
        delete v;
        v = nullptr;
    }
    m_voorskouTel[0] = m_voorskouTel[1] = 0;
    delete m_eerste;
    m_eerste = nullptr;
    m_foutGemeld = false;
    m_laai = 0;
    m_binne = nullptr;
    m_gids.clear();
}

namespace tdapp {
int BeginProgram(QApplication &app, const QString &programFolder)
{
    QApplication::setApplicationName(QStringLiteral("Tandor Sport"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8);
    QApplication::setFont(f);
    if (!Program::instance().Begin(programFolder))
        return 1;
    app.setQuitOnLastWindowClosed(false);
    const int rc = app.exec();
    Program::instance().herstel();
    G().sluitAlles();
    return rc;
}
} // namespace tdapp
