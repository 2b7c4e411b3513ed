#include "platform/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(UINT)
{
    return false;
}
