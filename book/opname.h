/*
   opname.h

   Generated, do not edit: rebuild with the target opening_names.
   Automatically created by VBK from the opening list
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
