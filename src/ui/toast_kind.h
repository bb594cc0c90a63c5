#pragma once

// The three kinds of transient message, in this order.
enum class ToastKind { success, info, error };
