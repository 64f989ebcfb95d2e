/*
 * Turns a flow's failure into one log line, and also into an error report while the flow's owner
 * is alive; the text is masked before it goes to either.
 */
#include "data/support/flows/start_flow.h"

#include "foundation/error_reporter.h"
#include "foundation/secret_masking.h"

#include <QDebug>
#include <QLoggingCategory>

// QtInfoMsg is the default threshold, so the debug line for a closed screen stays hidden until
// logging rules enable it.
Q_LOGGING_CATEGORY(lcFlows, "zadu.data.flows", QtInfoMsg)

namespace flows {

void reportFailure(const char *what, bool ownerAlive)
{
    const QString text = what ? maskSecretsInText(QString::fromUtf8(what))
                              : QStringLiteral("an unknown exception");
    if (!ownerAlive) {
        qCDebug(lcFlows).noquote()
            << "A flow failed after its screen closed:" << text.section(u'\n', 0, 0);
        return;
    }
    qCWarning(lcFlows).noquote() << "A flow failed:" << text.section(u'\n', 0, 0);
    ErrorReporter::instance().captureException(text, currentStackTrace());
}

} // namespace flows
