-- Enzyme categories and the additivity matrices of enzymes that stand
-- together in one recipe, and the phytase dose-response tensors in named
-- versions. Rows below a matrix, a version, a tensor or a dose table go
-- with it (cascading keys): the program deletes only the row it names.

-- Enzyme categories: a fixed list. The recipe model keeps one sum per
-- category, indexed by the category's key, so the keys are 1 to 4.
create table FERMENT_CATEGORIES (
  FERMENT_CATEGORY_ID ID primary key,
  constraint CHK_FERMENT_CATEGORIES_ID check (FERMENT_CATEGORY_ID between 1 and 4)
);
create table FERMENT_CATEGORIES_LNG (
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_CATEGORY_NAME varchar(64),
  FERMENT_CATEGORY_NAME_RPT varchar(64),
  constraint PK_FERMENT_CATEGORIES_LNG primary key (FERMENT_CATEGORY_ID, LANG_ID)
);
create view V_FERMENT_CATEGORIES (FERMENT_CATEGORY_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) as
  select c.FERMENT_CATEGORY_ID, coalesce(l.FERMENT_CATEGORY_NAME, d.FERMENT_CATEGORY_NAME, b.FERMENT_CATEGORY_NAME),
    coalesce(l.FERMENT_CATEGORY_NAME_RPT, d.FERMENT_CATEGORY_NAME_RPT, b.FERMENT_CATEGORY_NAME_RPT)
  from FERMENT_CATEGORIES c
  left join FERMENT_CATEGORIES_LNG l on l.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG d on d.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_CATEGORIES_LNG b on b.FERMENT_CATEGORY_ID = c.FERMENT_CATEGORY_ID and b.LANG_ID = 1;

-- Additivity matrices. A row is one combination of categories, a column a
-- set of nutrients and nutrient groups, a coefficient (percent) belongs to
-- a row, a column and a category.
create table FERMENT_ADD_MXS (
  FERMENT_ADD_MX_ID ID primary key,
  FERMENT_ADD_MX_NAME_RPT varchar(100),
  GUID char(36)
);
create table FERMENT_ADD_MXS_LNG (
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade,
  LANG_ID ID,
  FERMENT_ADD_MX_NAME varchar(100),
  constraint PK_FERMENT_ADD_MXS_LNG primary key (FERMENT_ADD_MX_ID, LANG_ID)
);
create view V_FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME, FERMENT_ADD_MX_NAME_RPT, GUID) as
  select m.FERMENT_ADD_MX_ID, coalesce(l.FERMENT_ADD_MX_NAME, d.FERMENT_ADD_MX_NAME, b.FERMENT_ADD_MX_NAME),
    m.FERMENT_ADD_MX_NAME_RPT, m.GUID
  from FERMENT_ADD_MXS m
  left join FERMENT_ADD_MXS_LNG l on l.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG d on d.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FERMENT_ADD_MXS_LNG b on b.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_FERMENT_ADD_MXS_BI for V_FERMENT_ADD_MXS before insert as
begin
  insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME_RPT, GUID)
    values (new.FERMENT_ADD_MX_ID, new.FERMENT_ADD_MX_NAME_RPT, coalesce(new.GUID, lower(uuid_to_char(gen_uuid()))));
  insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
    values (new.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME);
end^
create trigger V_FERMENT_ADD_MXS_BU for V_FERMENT_ADD_MXS before update as
begin
  update FERMENT_ADD_MXS set FERMENT_ADD_MX_NAME_RPT = new.FERMENT_ADD_MX_NAME_RPT,
    GUID = coalesce(new.GUID, old.GUID) where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
  if (new.FERMENT_ADD_MX_NAME is distinct from old.FERMENT_ADD_MX_NAME) then
    update or insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME)
      values (old.FERMENT_ADD_MX_ID, F_DATA_LANG_ID(), new.FERMENT_ADD_MX_NAME) matching (FERMENT_ADD_MX_ID, LANG_ID);
end^
create trigger V_FERMENT_ADD_MXS_BD for V_FERMENT_ADD_MXS before delete as
begin
  delete from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = old.FERMENT_ADD_MX_ID;
end^
set term ; ^

create table FERMENT_ADD_MX_ROWS (
  FAMR_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
create table FERMENT_ADD_MX_ROW_CTGS (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  constraint PK_FERMENT_ADD_MX_ROW_CTGS primary key (FAMR_ID, FERMENT_CATEGORY_ID)
);
create table FERMENT_ADD_MX_COLUMNS (
  FAMC_ID ID primary key,
  FERMENT_ADD_MX_ID ID references FERMENT_ADD_MXS (FERMENT_ADD_MX_ID) on delete cascade
);
-- A member of a column is one nutrient or one nutrient group.
create table FERMENT_ADD_MX_COL_QLT_GRP (
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  constraint CHK_FERMENT_ADD_MX_COL_QLT_GRP check ((QLT_ID is null and QLT_GROUP_ID is not null)
    or (QLT_ID is not null and QLT_GROUP_ID is null))
);
create index IX_FERMENT_ADD_MX_COL_QLT_GRP on FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID);
create table FERMENT_ADD_MX_COEFF (
  FAMR_ID ID references FERMENT_ADD_MX_ROWS (FAMR_ID) on delete cascade,
  FAMC_ID ID references FERMENT_ADD_MX_COLUMNS (FAMC_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  COEFF double precision,
  constraint PK_FERMENT_ADD_MX_COEFF primary key (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID)
);

-- Phytase tensors: a version (MAIN_QLT_ID 111, the phytase activity) holds
-- at most one tensor per animal kind, a tensor at most one dose table per
-- nutrient, a dose table at most one value per dose. Doses are phytase
-- activity in unit 26 and are not negative.
create table FTU_TENSOR_LIST (
  FTL_ID ID primary key,
  FTL_NAME varchar(48),
  MAIN_QLT_ID INT_WNULL,
  GUID char(36)
);
create table FTU_TENSOR (
  FT_ID ID primary key,
  FTL_ID ID references FTU_TENSOR_LIST (FTL_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_FTU_TENSOR_KIND unique (FTL_ID, BST_ID)
);
create table FTU_TENSOR_QLT (
  FTQ_ID ID primary key,
  FT_ID ID references FTU_TENSOR (FT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_FTU_TENSOR_QLT_NUTRIENT unique (FT_ID, QLT_ID)
);
create table FTU_TENSOR_VALUES (
  FTQ_ID ID references FTU_TENSOR_QLT (FTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_FTU_TENSOR_VALUES primary key (FTQ_ID, DOSE),
  constraint CHK_FTU_TENSOR_VALUES_DOSE check (DOSE >= 0)
);

-- The enzyme categories, in Russian and English. Category 2 is phytase: a
-- recipe with an enzyme of this category holds phytase.
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (1) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (2) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (3) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) values (4) matching (FERMENT_CATEGORY_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 1, 'Карбогидразы', 'Карбогидразы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (1, 2, 'Carbohydrases', 'Carbohydrases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 1, 'Фитазы', 'Фитазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (2, 2, 'Phytases', 'Phytases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 1, 'Протеазы', 'Протеазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (3, 2, 'Proteases', 'Proteases') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 1, 'Амилазы', 'Амилазы') matching (FERMENT_CATEGORY_ID, LANG_ID);
update or insert into FERMENT_CATEGORIES_LNG (FERMENT_CATEGORY_ID, LANG_ID, FERMENT_CATEGORY_NAME, FERMENT_CATEGORY_NAME_RPT) values (4, 2, 'Amylases', 'Amylases') matching (FERMENT_CATEGORY_ID, LANG_ID);
