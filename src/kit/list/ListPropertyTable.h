#pragma once

/// The plain named properties of a row, as X(accessor suffix, stored name, type, value when absent).
// clang-format off
#define QVN_LIST_PROPERTIES(X) \
    X(Zqdm,       "zqdm",       CString,      "") \
    X(Gddm,       "gddm",       CString,      "") \
    X(Xwdm,       "xwdm",       CString,      "") \
    X(Zjzh,       "zjzh",       CString,      "") \
    X(Zqmc,       "zqmc",       CString,      "") \
    X(Wtbh,       "wtbh",       CString,      "") \
    X(Xtzxh,      "xtzxh",      CString,      "") \
    X(Wtrq,       "wtrq",       CString,      "") \
    X(Userid,     "userid",     CString,      "") \
    X(RealZjzh,   "realzjzh",   CString,      "") \
    X(NfqMaxNum,  "nfqMaxNum",  int,          0) \
    X(Zjzhcol,    "zjzhcol",    int,          0) \
    X(Bzdcd,      "bzdcd",      int,          0) \
    X(Bsendnotip, "bsendnotip", int,          0) \
    X(Xdfs,       "xdfs",       int,          0) \
    X(Wttype,     "wttype",     int,          0) \
    X(Nzhlb,      "nzhlb",      int,          0) \
    X(Nwtfs,      "nwtfs",      int,          0) \
    X(Nscflag,    "nscflag",    int,          0) \
    X(Nbsflag,    "nbsflag",    int,          0) \
    X(Qsid,       "qsid",       int,          0) \
    X(Nrealindex, "nrealindex", int,          0) \
    X(Zcgbs,      "zcgbs",      int,          0) \
    X(Zwtbs,      "zwtbs",      int,          0) \
    X(Zsbbs,      "zsbbs",      int,          0) \
    X(Nzqtype,    "nzqtype",    int,          0) \
    X(Nbz,        "nbz",        int,          0) \
    X(Xdflag,     "xdflag",     int,          0) \
    X(Ymdtype,    "ymdtype",    int,          0) \
    X(Ymdzq,      "ymdzq",      int,          0) \
    X(Brun,       "brun",       int,          0) \
    X(Bpause,     "bpause",     int,          0) \
    X(Xsflag,     "xsflag",     int,          2) \
    X(Cdspan,     "cdspan",     int,          120) \
    X(Wtzl,       "wtzl",       unsigned,     0) \
    X(Cjzl,       "cjzl",       unsigned,     0) \
    X(Cdzl,       "cdzl",       unsigned,     0) \
    X(Pch,        "pch",        unsigned,     0) \
    X(Mfgs,       "mfgs",       unsigned,     0) \
    X(Lgsell,     "lgsell",     long,         0) \
    X(Jcrq,       "jcrq",       long,         0) \
    X(Jcsl1,      "jcsl1",      long,         0) \
    X(Jcsl2,      "jcsl2",      long,         0) \
    X(PymdInfo,   "pymdInfo",   INT_PTR,      0) \
    X(Nkmsl,      "nkmsl",      std::int64_t, 0) \
    X(Nzqsl,      "nzqsl",      std::int64_t, 0) \
    X(Nmcsl,      "nmcsl",      std::int64_t, 0) \
    X(Nfpsl,      "nfpsl",      std::int64_t, 0) \
    X(Wtsl,       "wtsl",       std::int64_t, 0) \
    X(Fpwtsl,     "fpwtsl",     std::int64_t, 0) \
    X(Yzdfpwtsl,  "yzdfpwtsl",  std::int64_t, 0) \
    X(Qcsl,       "qcsl",       std::int64_t, 0) \
    X(Cbj,        "cbj",        double,       0) \
    X(Dfpzj,      "dfpzj",      double,       0) \
    X(Dfpbl,      "dfpbl",      double,       0) \
    X(Dmczj,      "dmczj",      double,       0) \
    X(Dmcbl,      "dmcbl",      double,       0) \
    X(Dzzcbl,     "dzzcbl",     double,       0) \
    X(Jebl,       "jebl",       double,       0) \
    X(Wtjg,       "wtjg",       double,       0) \
    X(Kyzj,       "kyzj",       double,       0) \
    X(Qcjgsx,     "qcjgsx",     double,       0) \
    X(Qcjgxx,     "qcjgxx",     double,       0) \
    X(Fdyk,       "fdyk",       double,       0) \
    X(Zxsz,       "zxsz",       double,       0) \
    X(Ykbl,       "ykbl",       double,       0) \
    X(Jcjg1,      "jcjg1",      double,       0) \
    X(Jcjg2,      "jcjg2",      double,       0) \
    X(NowPrice,   "nowPrice",   float,        0)
// clang-format on
