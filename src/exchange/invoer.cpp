#include "exchange/invoer.h"

#include "app/venster.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

InvoerBlad::InvoerBlad(HoofVenster &venster) : Blad(venster)
{
    QWidget *b = w.blad(3);
    m_dirs = new QFileSystemModel(this);
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirs->setRootPath(QDir::rootPath());
    dirGids = Noem(new QTreeView(b), QStringLiteral("dirGids"));
    dirGids->setModel(m_dirs);
    for (int c = 1; c < 4; ++c)
        dirGids->hideColumn(c);
    dirGids->header()->hide();
    Plaas(dirGids, 120, 600, 3600, 3600);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilterDisables(false);
    filGids = Noem(new QListView(b), QStringLiteral("filGids"));
    filGids->setModel(m_files);
    Plaas(filGids, 120, 4320, 3600, 3600);

    // The folder list's change sets the file list to the same folder.
    connect(dirGids, &QTreeView::clicked, this, [this](const QModelIndex &i) { StelGids(m_dirs->filePath(i)); });
}

bool InvoerBlad::StelGids(const QString &folder)
{
    QString f = folder;
    if (f.endsWith(QLatin1Char('/')) && f.size() > 1)
        f.chop(1);
    if (f.isEmpty() || !QDir(f).exists())
        return false;
    m_gids = f;
    dirGids->setCurrentIndex(m_dirs->index(f));
    filGids->setRootIndex(m_files->setRootPath(f));
    return true;
}

void InvoerBlad::StelPatroon(const QString &patroon)
{
    QStringList p{patroon};
    if (patroon.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        p << patroon + QLatin1Char('x');
    m_files->setNameFilters(p);
}

QStringList InvoerBlad::lerers() const
{
    if (m_gids.isEmpty())
        return {};
    QDir d(m_gids);
    return d.entryList(m_files->nameFilters(), QDir::Files, QDir::Name);
}
