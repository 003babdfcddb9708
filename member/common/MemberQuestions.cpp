#include "common/MemberQuestions.h"

#include "widgets/MessageBoxes.h"

// Shows the question in the application's Yes/No/Cancel box and reports whether Yes was chosen.
bool AskToContinue(const QString &aQuestion)
{
    return MessageDlg(aQuestion, MsgIcon::Information, mbYes | mbNo | mbCancel, QStringLiteral("Velmora")) ==
           MsgResult::Yes;
}
