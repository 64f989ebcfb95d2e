#pragma once
// The sale page of the main menu in the keyboard layout: the place of the
// sales statistics above the bottom bar whose tabs start a sale and open
// the order searches, the return and more dialogs and the till status.
// A code typed or scanned here starts a sale with it. Esc opens the main menu; F2, F1, F3 pressed
// within a second of each other open the partner-look switch. The shell hands both openers over, so
// this page includes nothing of the frame.

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class SaleAppNavBarWidget;
class SaleCubit;
class SaleHomeScanRelay;
enum class SaleNavBarTabENUM;

struct SaleHomeOpeners {
    std::function<void(QWidget *context)> mainMenu = {};
    std::function<void(QWidget *context)> partnerLook = {};
    // Builds the statistics above the bottom bar (a StatsPage); none leaves the place empty.
    std::function<QWidget *()> statistics = {};
};

class SaleKeyboardModeView : public QWidget {
    Q_OBJECT
public:
    SaleKeyboardModeView(SaleCubit &sale, SaleHomeOpeners openers, QWidget *parent = nullptr);

    SaleAppNavBarWidget *navBar() const { return m_navBar; }
    // Keys of a code typed or scanned here, held until the new sale takes them.
    SaleHomeScanRelay *scanRelay() const { return m_scanRelay; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onTab(SaleNavBarTabENUM tab);
    void showHeldOrder();
    static QCoro::Task<> showHeldOrderIn(
        QPointer<SaleKeyboardModeView> self, QPointer<QWidget> window, QPointer<SaleCubit> sale);
    QCoro::Task<> startSaleForScan();

    SaleCubit &m_sale;
    SaleHomeOpeners m_openers;
    SaleAppNavBarWidget *m_navBar = nullptr;
    SaleHomeScanRelay *m_scanRelay = nullptr;
    bool m_showingHeldOrder = false;
};
