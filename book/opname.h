/*
   opname.h

   Automatically created by VBK on Wed Dec 16 05:30:10 2026
*/


#ifndef OPNAME_H
#define OPNAME_H


#define OPENING_COUNT       76


typedef struct {
  const char *name;
  const char *sequence;
  int hash_val1;
  int hash_val2;
  int level;
} OpeningDescriptor;


extern OpeningDescriptor opening_list[OPENING_COUNT];


#endif  /* OPNAME_H */
