// Menus of a form's menu bar and their entries. A chosen entry runs Click;
// its check mark is the program's to set, never toggled by the choice.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "toolkit/internal.h"

namespace tk {

Menu::Menu(Form* owner, const QString& caption)
    : m_menu(owner->menuBar()->addMenu(caption)), m_owner(owner) {}

void Menu::addSeparator() {
    m_menu->addSeparator();
}

QString Menu::Caption() const {
    return m_menu->title();
}

MenuItem::MenuItem(Menu& menu, const QString& caption, const QString& shortcut)
    : m_action(menu.menu()->addAction(caption)), m_form(menu.owner()) {
    if (!shortcut.isEmpty()) m_action->setShortcut(QKeySequence(shortcut));
    m_action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(m_action, &QAction::triggered, m_action, [this] {
        if (m_action->isChecked() != m_checked) {
            const QSignalBlocker block(m_action);
            m_action->setChecked(m_checked);
        }
        if (Click && detail::handlersAllowed() && !m_form->isUnloaded()) Click();
    });
}

QString MenuItem::Caption() const {
    return m_action->text();
}

void MenuItem::setCaption(const QString& c) {
    if (c != m_action->text()) m_action->setText(c);
}

bool MenuItem::Checked() const {
    return m_checked;
}

void MenuItem::setChecked(bool c) {
    if (c == m_checked) return;
    m_checked = c;
    const QSignalBlocker block(m_action);
    // Only a ticked entry is checkable, so an unticked one shows no empty box.
    m_action->setCheckable(c);
    m_action->setChecked(c);
}

bool MenuItem::Enabled() const {
    return m_action->isEnabled();
}

void MenuItem::setEnabled(bool e) {
    if (e != m_action->isEnabled()) m_action->setEnabled(e);
}

bool MenuItem::Visible() const {
    return m_action->isVisible();
}

void MenuItem::setVisible(bool v) {
    if (v != m_action->isVisible()) m_action->setVisible(v);
}

void MenuItem::trigger() {
    if (m_action->isEnabled()) m_action->trigger();
}

}  // namespace tk
