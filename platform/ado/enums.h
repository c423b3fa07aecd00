#pragma once
// The numbered settings and field types of the data-access objects, with the values
// the program passes and tests for.

namespace ado {

enum CursorLocationEnum : int { adUseServer = 2, adUseClient = 3 };

enum CursorTypeEnum : int {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum : int {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
};

enum ObjectStateEnum : int { adStateClosed = 0, adStateOpen = 1 };

enum CommandTypeEnum : int { adCmdUnspecified = -1 };

// Open's options beside the command type. With adAsyncFetch the rows after the first are read
// as the cursor reaches them; counting, filtering and any write through the connection read
// the rest first.
enum ExecuteOptionEnum : int { adAsyncFetch = 0x20 };

// The field types the schema's declared column types map to.
enum DataTypeEnum : int {
    adSmallInt = 2,        // Integer (16-bit)
    adInteger = 3,         // Long, AutoNumber
    adDouble = 5,          // Double
    adDate = 7,            // Date/Time
    adBoolean = 11,        // Yes/No
    adVarWChar = 202,      // Text
    adLongVarWChar = 203,  // Memo
    adLongVarBinary = 205  // OLE Object
};

}  // namespace ado
