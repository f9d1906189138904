-- Formula books: scripts that compute nutrient values of raw materials from
-- their other values. A script belongs to a raw material (RAW_ID) or to a
-- raw group (RAW_GROUP_ID), never to both. The raw materials of a group
-- without scripts of their own use the nearest group script above them.
-- Books with positive ids come with the program, the user's have negative ids.
create table LIB_QM_BOOKS (
  BOOK_ID ID primary key,
  NAME varchar(64) not null,
  COMMENT varchar(1024)
);
create view V_LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) as
  select BOOK_ID, NAME, COMMENT from LIB_QM_BOOKS;

create table LIB_QM_FORMULS (
  FORMULA_ID ID primary key,
  BOOK_ID ID references LIB_QM_BOOKS (BOOK_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  RAW_ID integer,
  SCRIPT blob sub_type text,
  constraint CHK_LIB_QM_FORMULS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_LIB_QM_FORMULS_RAW on LIB_QM_FORMULS (BOOK_ID, RAW_ID);
create index IX_LIB_QM_FORMULS_GROUP on LIB_QM_FORMULS (BOOK_ID, RAW_GROUP_ID);
set term ^ ;
create trigger LIB_QM_FORMULS_BI for LIB_QM_FORMULS active before insert position 0 as
begin
  if (new.FORMULA_ID is null) then
    new.FORMULA_ID = gen_id(LIB_QM_FORMULS_GEN, 1);
end^
set term ; ^

-- Named global scripts of a book. The text is the LIB_QM_FORMULS row of the
-- book with the same RAW_ID, a pseudo raw id below -2100000000.
create table LIB_QM_GLOB_SCRIPT (
  BOOK_ID ID references LIB_QM_BOOKS (BOOK_ID) on delete cascade,
  RAW_ID ID,
  GS_NAME varchar(64) not null,
  constraint PK_LIB_QM_GLOB_SCRIPT primary key (BOOK_ID, RAW_ID)
);

-- Quality systems: digestibility coefficients per nutrient and animal kind
-- and regression coefficients K1, K2 per nutrient, kept for a raw material
-- (RAW_ID) or a raw group (RAW_GROUP_ID) and inherited down the group tree.
create table QLT_SYSTEMS (
  QLT_SYS_ID ID primary key,
  QLT_SYS_NAME varchar(64),
  QLT_SYS_SIGN smallint default 0 not null,
  COMMENT varchar(1024)
);
create view V_QLT_SYSTEMS (QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) as
  select QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT from QLT_SYSTEMS;

create table QLT_SYS_DIGEST_QLT (
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  constraint PK_QLT_SYS_DIGEST_QLT primary key (QLT_SYS_ID, QLT_ID)
);
create table QLT_SYS_BEASTS (
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_QLT_SYS_BEASTS primary key (QLT_SYS_ID, BST_ID)
);
create table QLT_DIGEST_COEFFS (
  QLT_DG_COEFF_ID ID primary key,
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  COEFF double precision,
  constraint CHK_QLT_DIGEST_COEFFS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_QLT_DIGEST_COEFFS_KEY on QLT_DIGEST_COEFFS (QLT_SYS_ID, QLT_ID, BST_ID);
create table REGRESSION_COEFFS (
  RGRS_COEFF_ID ID primary key,
  QLT_SYS_ID ID references QLT_SYSTEMS (QLT_SYS_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  RAW_ID integer references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID integer references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  COEFF double precision,
  COEFF2 double precision,
  constraint CHK_REGRESSION_COEFFS_OWNER check ((RAW_ID is null and RAW_GROUP_ID is not null) or (RAW_ID is not null and RAW_GROUP_ID is null))
);
create index IX_REGRESSION_COEFFS_KEY on REGRESSION_COEFFS (QLT_SYS_ID, QLT_ID);
