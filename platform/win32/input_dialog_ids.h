// Resource and control ids of the density prompt; stable, since test tools find the controls
// by them.
#pragma once

#define IDD_INPUT 101
#define IDC_PROMPT 1001
#define IDC_ENTRY 1002
