#pragma once

#include <QByteArray>
#include <QWidget>

#include <memory>

class QRecoverSubWndBasePrivate;

// The host's base of sub-windows that it restores with its window layout. A page makes one when
// the host asks for it; the host takes it over and shows it when it restores the layout. It
// keeps what it was made with: the host's parameter, the module index, its name (also its
// object name) and whether it is to be shown when restored. It is not shown by itself.
class QRecoverSubWndBase : public QWidget
{
    Q_OBJECT

public:
    QRecoverSubWndBase(int iParam, int iModuleIndex, const QByteArray& name, bool bVisible,
                       QWidget* parent = nullptr);
    ~QRecoverSubWndBase() override;

    int GetParam() const;
    int GetModuleIndex() const;
    QByteArray GetName() const;
    bool IsRecoverVisible() const;

private:
    std::unique_ptr<QRecoverSubWndBasePrivate> d;
};
